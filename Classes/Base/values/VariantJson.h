#pragma once

#include <iosfwd>

#include "Base/values/Variant.h"

/// Variants as JSON text. The game's own files go through orvautils::json; this reader is far more forgiving, and
/// takes line comments and trailing commas.
namespace datum::json {

/// Compact text. Binary data, which JSON has no form for, is written as null.
void serialize(const variant& value, std::ostream& out);

/// Reads one value and ignores what follows. On failure the target holds whatever was read until then.
bool deserialize(std::istream& in, variant& target);

}  // namespace datum::json
