#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// Strict JSON text to and from the engine's values. A number that fits an int is read as one, any other as a double.
namespace orvautils::json {

// Nothing when the text is not JSON or has another kind at its root; with `stopWhenPaused`, also while the app is in
// the background.
std::optional<engine::ValueMap> toValueMap(std::string_view text, bool stopWhenPaused = false);
std::optional<engine::ValueVector> toValueVector(std::string_view text, bool stopWhenPaused = false);

/// A long array read into something else: each element is built into values only when `use` is given it, and dropped
/// before the next, so that the list is never held whole twice and what one element frees, the next one reuses.
/// `use` may take the element, and stops the walk with false. Hands nothing, and gives false, where `toValueVector`
/// would give nothing; otherwise gives whether `use` took every element.
bool forEachElement(std::string_view text, const std::function<bool(engine::Value& element)>& use,
                    bool stopWhenPaused = false);

bool isValid(std::string_view text);

// Compact text.
std::string fromValueMap(const engine::ValueMap& map);
std::string fromValueVector(const engine::ValueVector& values);
std::string fromStringVector(const std::vector<std::string>& texts);
std::string fromStringSet(const std::set<std::string>& texts);

}  // namespace orvautils::json
