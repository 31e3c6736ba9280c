#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/jni/JavaValue.h"

namespace host {

using engine::JavaValue;
using JavaArguments = std::vector<JavaValue>;

/// A static method of the Java side. What its body throws becomes a Java exception. Where the signature promises an
/// object, the empty value is null.
struct JavaMethod {
    using Body = std::function<JavaValue(const JavaArguments&)>;

    /// Takes the signature from the types of a lambda.
    template <class Lambda>
    static JavaMethod from(Lambda lambda) {
        return fromFunction(std::function(std::move(lambda)));
    }

    std::string signature;
    Body body;

private:
    template <class Result, class... Parameters>
    static JavaMethod fromFunction(std::function<Result(Parameters...)> function) {
        auto body = [function = std::move(function)](const JavaArguments& arguments) {
            return [&]<size_t... Index>(std::index_sequence<Index...>)->JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    function(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
                    return {};
                } else {
                    return function(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
                }
            }
            (std::index_sequence_for<Parameters...>{});
        };
        const JavaArguments parameterTypes{engine::javaType<Parameters>()...};
        return {engine::javaSignature(parameterTypes, engine::javaType<Result>()), std::move(body)};
    }
};

}  // namespace host
