#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

// XML property lists, as values.

namespace engine {

/// Nothing when the text is not a property list.
std::optional<Value> parsePropertyList(std::string_view text);
std::string printPropertyList(const Value& root);

/// Reads a file that the search paths find. One that is missing or corrupt is logged, and gives the value of kind none.
Value loadPropertyList(std::string_view fileName);

}  // namespace engine
