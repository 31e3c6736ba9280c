#include "Base/values/ValueAccessors.h"

#include <cstdio>
#include <utility>

using namespace engine;

namespace {

const ValueMap kEmptyMap;
const ValueVector kEmptyVector;
const std::string kEmptyString;

template <class T>
std::optional<T> convert(const Value* value, T (Value::*as)() const) {
    if (!value || !value->isScalar()) return std::nullopt;
    return (value->*as)();
}

template <class T>
const T& referTo(const T* stored, const T& fallback) {
    return stored ? *stored : fallback;
}

template <class T>
T moveOut(T* stored, T& fallback) {
    return std::move(stored ? *stored : fallback);
}

}  // namespace

int intForKey(const ValueMap& map, std::string_view key, int fallback) {
    return tryGetInt(map, key).value_or(fallback);
}

float floatForKey(const ValueMap& map, std::string_view key, float fallback) {
    return tryGetFloat(map, key).value_or(fallback);
}

double doubleForKey(const ValueMap& map, std::string_view key, double fallback) {
    return tryGetDouble(map, key).value_or(fallback);
}

bool boolForKey(const ValueMap& map, std::string_view key, bool fallback) {
    return tryGetBool(map, key).value_or(fallback);
}

std::string stringForKey(const ValueMap& map, std::string_view key, std::string fallback) {
    return tryGetString(map, key).value_or(std::move(fallback));
}

Color3B color3BForKey(const ValueMap& map, std::string_view key, Color3B fallback) {
    int red = fallback.r, green = fallback.g, blue = fallback.b;
    std::sscanf(stringForKey(map, key).c_str(), "%d, %d, %d", &red, &green, &blue);
    return Color3B(red, green, blue);
}

std::optional<int> tryGetInt(const ValueMap& map, std::string_view key) {
    return convert(tryGetValue(map, key), &Value::asInt);
}

std::optional<float> tryGetFloat(const ValueMap& map, std::string_view key) {
    return convert(tryGetValue(map, key), &Value::asFloat);
}

std::optional<double> tryGetDouble(const ValueMap& map, std::string_view key) {
    return convert(tryGetValue(map, key), &Value::asDouble);
}

std::optional<bool> tryGetBool(const ValueMap& map, std::string_view key) {
    return convert(tryGetValue(map, key), &Value::asBool);
}

std::optional<std::string> tryGetString(const ValueMap& map, std::string_view key) {
    return convert(tryGetValue(map, key), &Value::asString);
}

std::optional<int> tryGetInt(const ValueMap& map, KeyPath path) {
    return convert(tryGetValue(map, path), &Value::asInt);
}

std::optional<float> tryGetFloat(const ValueMap& map, KeyPath path) {
    return convert(tryGetValue(map, path), &Value::asFloat);
}

std::optional<double> tryGetDouble(const ValueMap& map, KeyPath path) {
    return convert(tryGetValue(map, path), &Value::asDouble);
}

std::optional<bool> tryGetBool(const ValueMap& map, KeyPath path) {
    return convert(tryGetValue(map, path), &Value::asBool);
}

std::optional<std::string> tryGetString(const ValueMap& map, KeyPath path) {
    return convert(tryGetValue(map, path), &Value::asString);
}

const Value& valueForKey(const ValueMap& map, std::string_view key) {
    return valueForKey(map, key, Value::kNull);
}

const std::string& stringReferenceForKey(const ValueMap& map, std::string_view key) {
    return stringReferenceForKey(map, key, kEmptyString);
}

const ValueVector& valueVectorForKey(const ValueMap& map, std::string_view key) {
    return valueVectorForKey(map, key, kEmptyVector);
}

const ValueMap& valueMapForKey(const ValueMap& map, std::string_view key) {
    return valueMapForKey(map, key, kEmptyMap);
}

const Value& valueForKey(const ValueMap& map, std::string_view key, const Value& fallback) {
    return referTo(tryGetValue(map, key), fallback);
}

const std::string& stringReferenceForKey(const ValueMap& map, std::string_view key, const std::string& fallback) {
    return referTo(tryGetStringReference(map, key), fallback);
}

const ValueVector& valueVectorForKey(const ValueMap& map, std::string_view key, const ValueVector& fallback) {
    return referTo(tryGetValueVector(map, key), fallback);
}

const ValueMap& valueMapForKey(const ValueMap& map, std::string_view key, const ValueMap& fallback) {
    return referTo(tryGetValueMap(map, key), fallback);
}

Value valueForKey(ValueMap&& map, std::string_view key, Value fallback) {
    return moveOut(tryGetValue(map, key), fallback);
}

std::string stringReferenceForKey(ValueMap&& map, std::string_view key, std::string fallback) {
    return moveOut(tryGetStringReference(map, key), fallback);
}

ValueVector valueVectorForKey(ValueMap&& map, std::string_view key, ValueVector fallback) {
    return moveOut(tryGetValueVector(map, key), fallback);
}

ValueMap valueMapForKey(ValueMap&& map, std::string_view key, ValueMap fallback) {
    return moveOut(tryGetValueMap(map, key), fallback);
}

const Value* tryGetValue(const ValueMap& map, std::string_view key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

const Value* tryGetValue(const ValueMap& map, KeyPath path) {
    const Value* value = nullptr;
    for (std::string_view key : path) {
        value = tryGetValue(value ? value->asValueMap() : map, key);
        if (!value) break;
    }
    return value;
}

const std::string* tryGetStringReference(const ValueMap& map, std::string_view key) {
    const Value& value = valueForKey(map, key);
    return value.isString() ? &value.asStringReference() : nullptr;
}

const ValueVector* tryGetValueVector(const ValueMap& map, std::string_view key) {
    const Value& value = valueForKey(map, key);
    return value.isVector() ? &value.asValueVector() : nullptr;
}

const ValueMap* tryGetValueMap(const ValueMap& map, std::string_view key) {
    const Value& value = valueForKey(map, key);
    return value.isMap() ? &value.asValueMap() : nullptr;
}

Value* tryGetValue(ValueMap& map, std::string_view key) {
    return const_cast<Value*>(tryGetValue(std::as_const(map), key));
}

Value* tryGetValue(ValueMap& map, KeyPath path) {
    return const_cast<Value*>(tryGetValue(std::as_const(map), path));
}

std::string* tryGetStringReference(ValueMap& map, std::string_view key) {
    return const_cast<std::string*>(tryGetStringReference(std::as_const(map), key));
}

ValueVector* tryGetValueVector(ValueMap& map, std::string_view key) {
    return const_cast<ValueVector*>(tryGetValueVector(std::as_const(map), key));
}

ValueMap* tryGetValueMap(ValueMap& map, std::string_view key) {
    return const_cast<ValueMap*>(tryGetValueMap(std::as_const(map), key));
}

std::vector<int> getIntVectorFromValueVector(const ValueVector& values) {
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const Value& value : values) numbers.push_back(value.asInt());
    return numbers;
}

bool isValueNumber(const Value& value) {
    return !value.isContainer();
}
