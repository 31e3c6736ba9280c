#pragma once

#include <iosfwd>

#include "Base/values/Variant.h"

/// The encoding of every frame to and from the game server.
namespace datum::msgpack {

/// False when the stream failed.
bool serialize(const variant& value, std::ostream& out);

/// Reads one value. When the input is cut short, malformed or nested too deeply the result is false; the target then
/// holds as much of a container as was read, and is otherwise unchanged.
bool deserialize(std::istream& in, variant& target);

}  // namespace datum::msgpack
