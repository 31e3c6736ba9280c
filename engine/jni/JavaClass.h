#pragma once

#include <initializer_list>
#include <optional>

#include "engine/jni/JavaValue.h"

namespace engine {

/// A class of the app's Java side, whose static methods can be called from any thread. The signature follows from the
/// C++ types of the arguments and the result. A method that is missing, or that throws, is logged and has no result.
///
///     constexpr JavaClass kFiles{"org/example/Files"};
///     bool copied = kFiles.ask<bool>("copy", from, to);
///     std::string home = kFiles.tryAsk<std::string>("getHome").value_or("/");
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : path_(path) {}

    /// Calls a method without a result. False when it is missing or threw.
    template <class... Arguments>
    bool call(const char* method, const Arguments&... arguments) const {
        return invoke(method, {toJavaValue(arguments)...}, javaType<void>()).has_value();
    }

    /// Calls a method and falls back on false, zero or empty.
    template <class Result, class... Arguments>
    Result ask(const char* method, const Arguments&... arguments) const {
        return tryAsk<Result>(method, arguments...).value_or(Result{});
    }

    /// Calls a method and leaves the fallback to the caller. A null string or array counts as an empty one.
    template <class Result, class... Arguments>
    std::optional<Result> tryAsk(const char* method, const Arguments&... arguments) const {
        std::optional<JavaValue> result = invoke(method, {toJavaValue(arguments)...}, javaType<Result>());
        if (!result) return std::nullopt;
        return std::get<Result>(std::move(*result));
    }

    /// Whether the class's `getInstance` gives an object.
    bool hasInstance() const;

private:
    std::optional<JavaValue> invoke(const char* method, std::initializer_list<JavaValue> arguments,
                                    const JavaValue& resultType) const;

    const char* path_;
};

/// The engine's own class on the Java side.
inline constexpr const char* kEngineHelperPath = "org/orvalo/tessarine/EngineHelper";
inline constexpr JavaClass kEngineHelper{kEngineHelperPath};

}  // namespace engine
