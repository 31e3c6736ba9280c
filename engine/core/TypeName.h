#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as it is written in the source, for messages.
std::string typeName(const std::type_info& type);

}  // namespace engine
