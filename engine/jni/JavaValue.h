#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// An argument or the result of a Java method. The empty alternative stands for `void`.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<std::string>>;

template <class T>
JavaValue toJavaValue(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return value;
    }
}

/// A value that stands for the type `T`, for building signatures.
template <class T>
JavaValue javaType() {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::remove_cvref_t<T>{};
    }
}

/// The JNI signature of a method with arguments and a result of these types, such as "(Ljava/lang/String;I)V".
std::string javaSignature(std::span<const JavaValue> arguments, const JavaValue& result);

}  // namespace engine
