#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Value.h"

// Every record, parameter, layout and reply is read through these, and none of them fails. A scalar of another kind
// is converted; a key that is missing, or holds nothing or a container, gives the fallback.

int intForKey(const engine::ValueMap& map, std::string_view key, int fallback = 0);
float floatForKey(const engine::ValueMap& map, std::string_view key, float fallback = 0);
double doubleForKey(const engine::ValueMap& map, std::string_view key, double fallback = 0);
bool boolForKey(const engine::ValueMap& map, std::string_view key, bool fallback = false);
std::string stringForKey(const engine::ValueMap& map, std::string_view key, std::string fallback = {});

/// Reads "255, 0, 128". Components that the text does not reach are the fallback's.
engine::Color3B color3BForKey(const engine::ValueMap& map, std::string_view key, engine::Color3B fallback);

std::optional<int> tryGetInt(const engine::ValueMap& map, std::string_view key);
std::optional<float> tryGetFloat(const engine::ValueMap& map, std::string_view key);
std::optional<double> tryGetDouble(const engine::ValueMap& map, std::string_view key);
std::optional<bool> tryGetBool(const engine::ValueMap& map, std::string_view key);
std::optional<std::string> tryGetString(const engine::ValueMap& map, std::string_view key);

/// The keys that lead down through nested maps: `tryGetInt(reply, {"header", "status"})`.
using KeyPath = std::initializer_list<std::string_view>;

std::optional<int> tryGetInt(const engine::ValueMap& map, KeyPath path);
std::optional<float> tryGetFloat(const engine::ValueMap& map, KeyPath path);
std::optional<double> tryGetDouble(const engine::ValueMap& map, KeyPath path);
std::optional<bool> tryGetBool(const engine::ValueMap& map, KeyPath path);
std::optional<std::string> tryGetString(const engine::ValueMap& map, KeyPath path);

// These refer to what is stored and convert nothing: a value of another kind gives the fallback, by default an empty
// one.

const engine::Value& valueForKey(const engine::ValueMap& map, std::string_view key);
const std::string& stringReferenceForKey(const engine::ValueMap& map, std::string_view key);
const engine::ValueVector& valueVectorForKey(const engine::ValueMap& map, std::string_view key);
const engine::ValueMap& valueMapForKey(const engine::ValueMap& map, std::string_view key);

const engine::Value& valueForKey(const engine::ValueMap& map, std::string_view key, const engine::Value& fallback);
const std::string& stringReferenceForKey(const engine::ValueMap& map, std::string_view key,
                                         const std::string& fallback);
const engine::ValueVector& valueVectorForKey(const engine::ValueMap& map, std::string_view key,
                                             const engine::ValueVector& fallback);
const engine::ValueMap& valueMapForKey(const engine::ValueMap& map, std::string_view key,
                                       const engine::ValueMap& fallback);

// A reference to a temporary fallback would dangle: leave the fallback out, or name it.
void valueForKey(const engine::ValueMap&, std::string_view, engine::Value&&) = delete;
void stringReferenceForKey(const engine::ValueMap&, std::string_view, std::string&&) = delete;
void valueVectorForKey(const engine::ValueMap&, std::string_view, engine::ValueVector&&) = delete;
void valueMapForKey(const engine::ValueMap&, std::string_view, engine::ValueMap&&) = delete;

// Out of a temporary map the value is moved.
engine::Value valueForKey(engine::ValueMap&& map, std::string_view key, engine::Value fallback = {});
std::string stringReferenceForKey(engine::ValueMap&& map, std::string_view key, std::string fallback = {});
engine::ValueVector valueVectorForKey(engine::ValueMap&& map, std::string_view key, engine::ValueVector fallback = {});
engine::ValueMap valueMapForKey(engine::ValueMap&& map, std::string_view key, engine::ValueMap fallback = {});

// Null when the key is missing or holds another kind.

const engine::Value* tryGetValue(const engine::ValueMap& map, std::string_view key);
const engine::Value* tryGetValue(const engine::ValueMap& map, KeyPath path);
const std::string* tryGetStringReference(const engine::ValueMap& map, std::string_view key);
const engine::ValueVector* tryGetValueVector(const engine::ValueMap& map, std::string_view key);
const engine::ValueMap* tryGetValueMap(const engine::ValueMap& map, std::string_view key);

engine::Value* tryGetValue(engine::ValueMap& map, std::string_view key);
engine::Value* tryGetValue(engine::ValueMap& map, KeyPath path);
std::string* tryGetStringReference(engine::ValueMap& map, std::string_view key);
engine::ValueVector* tryGetValueVector(engine::ValueMap& map, std::string_view key);
engine::ValueMap* tryGetValueMap(engine::ValueMap& map, std::string_view key);

std::vector<int> getIntVectorFromValueVector(const engine::ValueVector& values);

/// Whether the value can be asked for a number: anything but a container can.
bool isValueNumber(const engine::Value& value);
