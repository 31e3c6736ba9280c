/*
 * A tagged union: the type says which member of the union is live. Numbers and booleans share one
 * double, while texts and containers sit on the heap, each owned by a single value. Conversions
 * between kinds go through that double or through text. Asked for a kind that it does not hold, a
 * const value lends a shared empty object, whereas a mutable one is replaced by an empty object of
 * that kind.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

/// The number that a text begins with, whatever the locale; 0 when it begins with none.
double leadingNumber(std::string_view text) {
    // `from_chars` accepts neither leading white space nor a plus sign. When the text holds
    // nothing else, the search finds no position and the minimum removes it all. From " +12abc"
    // this leaves "12abc", which reads as 12.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also understands "inf" and "nan", which count as no number here.
    return std::isfinite(number) ? number : 0;
}

template <class Integer>
Integer saturated(double number) {
    using Limits = std::numeric_limits<Integer>;
    // Casting a double that is out of range is undefined, so it is clamped first: 3e9 as an int
    // gives 2147483647, and -5 as an unsigned gives 0. NaN would pass through the clamp, so it is
    // caught before.
    return std::isnan(number) ? 0 : static_cast<Integer>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <class T>
const T& emptyOne() {
    // One for each type, kept until the program ends, so the reference does not depend on the
    // value that lent it.
    static const T empty;
    return empty;
}

template <class Range, class Describe>
std::string joined(const Range& range, Describe describe) {
    std::string text;
    for (const auto& element : range) text += (text.empty() ? "" : ", ") + describe(element);
    return text;
}

template <class Map>
std::string describeMap(const Map& map) {
    const auto describe = [](const auto& entry) { return fmt::format("{}: {}", entry.first, entry.second.describe()); };
    return "{" + joined(map, describe) + "}";
}

}  // namespace

const Value Value::kNull;

// A null pointer makes an empty text, since std::string must not be built from one.
Value::Value(const char* text) : Value(std::string(text ? text : "")) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : type_(Type::String), as_{.text = new std::string(std::move(text))} {}
Value::Value(ValueVector values) : type_(Type::Vector), as_{.vector = new ValueVector(std::move(values))} {}
Value::Value(ValueMap values) : type_(Type::Map), as_{.map = new ValueMap(std::move(values))} {}
Value::Value(ValueMapIntKey values) : type_(Type::IntKeyMap), as_{.intKeyMap = new ValueMapIntKey(std::move(values))} {}

// Copies the union as it stands, which is enough for numbers. For the kinds on the heap, the
// pointer is then replaced by a deep copy; otherwise both destructors would delete the same
// object.
Value::Value(const Value& other) : type_(other.type_), as_(other.as_) {
    switch (type_) {
        case Type::String: as_.text = new std::string(*as_.text); break;
        case Type::Vector: as_.vector = new ValueVector(*as_.vector); break;
        case Type::Map: as_.map = new ValueMap(*as_.map); break;
        case Type::IntKeyMap: as_.intKeyMap = new ValueMapIntKey(*as_.intKeyMap); break;
        default: break;
    }
}

// Leaves the other value as none, so that its destructor frees nothing.
Value::Value(Value&& other) noexcept
    : type_(std::exchange(other.type_, Type::None)), as_(std::exchange(other.as_, {.number = 0})) {}

// The parameter is already a copy or a moved value, so swapping cannot fail, and the old contents
// die with it. This also lets a value be assigned one of its own elements, which is taken out
// before the container goes.
Value& Value::operator=(Value other) noexcept {
    std::swap(type_, other.type_);
    std::swap(as_, other.as_);
    return *this;
}

Value::~Value() {
    switch (type_) {
        case Type::String: delete as_.text; break;
        case Type::Vector: delete as_.vector; break;
        case Type::Map: delete as_.map; break;
        case Type::IntKeyMap: delete as_.intKeyMap; break;
        default: break;
    }
}

// Between the two integer kinds the bits are kept rather than clamped: an unsigned 4294967295
// reads as -1, and back again. Other kinds are clamped to the range.
int Value::asInt() const {
    return type_ == Type::Unsigned ? static_cast<int>(asUnsignedInt()) : saturated<int>(asDouble());
}

unsigned Value::asUnsignedInt() const {
    return type_ == Type::Integer ? static_cast<unsigned>(asInt()) : saturated<unsigned>(asDouble());
}

double Value::asDouble() const {
    if (isString()) return leadingNumber(*as_.text);
    return isContainer() ? 0 : as_.number;
}

bool Value::asBool() const {
    // Text is true unless it is exactly "0" or "false", so an empty text is true as well.
    // Containers and none are false.
    return isString() ? *as_.text != "0" && *as_.text != "false" : asDouble() != 0;
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Byte:
        case Type::Integer:
        // By way of 64 bits, so that an unsigned value above the range of int keeps its digits and
        // no decimal point appears.
        case Type::Unsigned: return std::to_string(static_cast<std::int64_t>(as_.number));
        // Formatted as a float to get the shortest text for that precision: 0.1, where the same
        // number as a double would print 0.10000000149011612.
        case Type::Float: return fmt::format("{}", asFloat());
        case Type::Double: return fmt::format("{}", as_.number);
        case Type::Boolean: return asBool() ? "true" : "false";
        // None and the containers give an empty text.
        default: return asStringReference();
    }
}

const std::string& Value::asStringReference() const {
    return isString() ? *as_.text : emptyOne<std::string>();
}

std::string& Value::asStringReference() {
    // Replaces the old value and does not convert it: the number 5 becomes an empty text, not "5".
    // The other mutable accessors treat a wrong kind the same way.
    if (!isString()) *this = std::string();
    return *as_.text;
}

const ValueVector& Value::asValueVector() const {
    return isVector() ? *as_.vector : emptyOne<ValueVector>();
}

ValueVector& Value::asValueVector() {
    if (!isVector()) *this = ValueVector();
    return *as_.vector;
}

const ValueMap& Value::asValueMap() const {
    return isMap() ? *as_.map : emptyOne<ValueMap>();
}

ValueMap& Value::asValueMap() {
    if (!isMap()) *this = ValueMap();
    return *as_.map;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return type_ == Type::IntKeyMap ? *as_.intKeyMap : emptyOne<ValueMapIntKey>();
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ != Type::IntKeyMap) *this = ValueMapIntKey();
    return *as_.intKeyMap;
}

bool Value::operator==(const Value& other) const {
    // Values of different kinds are never equal, even when they convert to the same number: the
    // integer 1 is not the double 1.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::String: return *as_.text == *other.as_.text;
        case Type::Vector: return *as_.vector == *other.as_.vector;
        case Type::Map: return *as_.map == *other.as_.map;
        case Type::IntKeyMap: return *as_.intKeyMap == *other.as_.intKeyMap;
        default: return as_.number == other.as_.number;
    }
}

// Goes down into containers by recursion. Quotes set the text "1" apart from the number 1, but
// marks inside a text are not escaped, so the result is for people to read, not for parsing.
std::string Value::describe() const {
    switch (type_) {
        case Type::None: return "null";
        case Type::String: return '"' + *as_.text + '"';
        case Type::Vector: return "[" + joined(*as_.vector, [](const Value& value) { return value.describe(); }) + "]";
        case Type::Map: return describeMap(*as_.map);
        case Type::IntKeyMap: return describeMap(*as_.intKeyMap);
        default: return asString();
    }
}

}  // namespace engine
