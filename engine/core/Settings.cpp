/*
 * Keeps the values in memory under one mutex, and writes them out as one whole property list.
 * Setting a value only marks the map as changed, and `flush` is what reaches the disk. The getters
 * share one lookup that returns a copy, so converting it needs no lock.
 */
#include "engine/core/Settings.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"

namespace engine {

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

void Settings::open(std::string path) {
    // Read and parsed before the lock, so that other threads do not wait for the disk.
    Value stored = parsePropertyList(readFile(path).value_or("")).value_or(Value());
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
    // A root that is not a dictionary turns into an empty map here.
    values_ = std::move(stored.asValueMap());
    // Changes that were not flushed to the previous file are dropped, so `close` flushes first.
    changed_ = false;
}

void Settings::close() {
    flush();
    // With an empty path, later flushes write nothing.
    open({});
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return valueOr(key, fallback).asBool();
}

int Settings::getInt(std::string_view key, int fallback) const {
    return valueOr(key, fallback).asInt();
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return valueOr(key, fallback).asFloat();
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return valueOr(key, fallback).asDouble();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(key, fallback).asString();
}

bool Settings::has(std::string_view key) const {
    // A key that holds a value of kind none counts as absent.
    return !valueOr(key, {}).isNull();
}

Value Settings::valueOr(std::string_view key, Value fallback) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Settings::set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    Value& stored = values_[std::string(key)];
    // The comparison covers the kind too, so storing the integer 1 over a true counts as a change.
    changed_ |= stored != value;
    stored = std::move(value);
}

void Settings::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Settings::wipe() {
    {
        std::lock_guard lock(mutex_);
        values_.clear();
        changed_ = true;
    }
    // After the block has released the lock, since `flush` takes the same mutex and it is not
    // recursive.
    flush();
}

void Settings::flush() {
    std::lock_guard lock(mutex_);
    // The lock is held through the write, so no change can slip in between clearing the mark and
    // printing the values.
    if (!std::exchange(changed_, false) || path_.empty()) return;
    if (!replaceFile(path_, printPropertyList(values_))) logWarning("Could not write the settings to {}", path_);
}

}  // namespace engine
