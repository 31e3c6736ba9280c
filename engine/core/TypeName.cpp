/*
 * Turns the compiler's encoded type name into a readable one through the C++ ABI's demangler.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string typeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must go back through `free`, not
    // `delete`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A name that cannot be demangled is returned as it is.
    return name ? name.get() : type.name();
}

}  // namespace engine
