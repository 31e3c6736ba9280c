#include "engine/jni/JavaValue.h"

#include <iterator>

namespace engine {
namespace {

constexpr const char* kTypeCodes[] = {"V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "[Ljava/lang/String;"};
static_assert(std::size(kTypeCodes) == std::variant_size_v<JavaValue>);

}  // namespace

std::string javaSignature(std::span<const JavaValue> arguments, const JavaValue& result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += kTypeCodes[argument.index()];
    return signature + ")" + kTypeCodes[result.index()];
}

}  // namespace engine
