#pragma once

#include "Base/values/ValueAccessors.h"

/// The list of numbers under the key; empty when there is none.
inline std::vector<int> intsForKey(const engine::ValueMap& map, std::string_view key) {
    return getIntVectorFromValueVector(valueVectorForKey(map, key));
}
