/*
 * Falls back to the runtime type's name as the compiler spells it, which differs between
 * compilers.
 */
#include "engine/core/Serializable.h"

#include <typeinfo>

namespace engine {

std::string Serializable::encodeType() const {
    return typeid(*this).name();
}

}  // namespace engine
