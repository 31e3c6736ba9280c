#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <jni.h>

#include "platform/support/jni/References.h"
#include "platform/support/jni/Strings.h"

// Typed calls of Java methods. The signature follows from the native types, looked up once per load:
//
//     using Bridge = jobject_t<"io/example/Bridge">;
//     const auto open = Bridge::get_static_method<"open", jboolean, std::string, int64_t>(env);
//     const bool opened = open(env, "text", int64_t{7});  // (Ljava/lang/String;J)Z
//
// A method or class that was not found gives a null `jni_method`, and a call through it reaches no JNI and answers
// false, zero or null. A call leaves a Java exception pending for the caller to check.

namespace corvane::core::jni {

/// A class of the app, from any thread: FindClass, and where that sees only the system's classes (on a thread that
/// native code attached), the app's "io/corvane/core/CppBridge". Null when not found; the failure is logged when asked.
local_ref<jclass> find_class(JNIEnv* env, const char* name, bool log_errors);
local_ref<jclass> find_class(JNIEnv* env, const std::string& name, bool log_errors);

namespace detail {

/// A text fixed at compile time, as a template argument.
template <size_t N>
struct literal_string {
    constexpr literal_string(const char (&text)[N]) { std::copy_n(text, N, value); }
    constexpr const char* c_str() const { return value; }

    char value[N];
};

template <class T>
inline constexpr bool is_text_v =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*> ||
    std::is_same_v<T, std::u16string> || std::is_same_v<T, std::u16string_view>;

template <class T>
inline constexpr bool is_reference_v = std::is_convertible_v<T, jobject> && !std::is_same_v<T, std::nullptr_t>;

/// The JNI type code of a native type.
template <class T>
constexpr std::string_view type_code() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, jboolean>)
        return "Z";
    else if constexpr (std::is_same_v<T, jbyte>)
        return "B";
    else if constexpr (std::is_same_v<T, jchar>)
        return "C";
    else if constexpr (std::is_same_v<T, jshort>)
        return "S";
    else if constexpr (std::is_same_v<T, jint>)
        return "I";
    else if constexpr (std::is_same_v<T, jlong>)
        return "J";
    else if constexpr (std::is_same_v<T, jfloat>)
        return "F";
    else if constexpr (std::is_same_v<T, jdouble>)
        return "D";
    else if constexpr (is_text_v<T> || std::is_same_v<T, jstring>)
        return "Ljava/lang/String;";
    else if constexpr (std::is_same_v<T, jclass>)
        return "Ljava/lang/Class;";
    else if constexpr (std::is_same_v<T, jobjectArray>)
        return "[Ljava/lang/Object;";
    else if constexpr (std::is_same_v<T, jobject>)
        return "Ljava/lang/Object;";
    else
        static_assert(sizeof(T) == 0, "no JNI type for this native type");
}

inline jvalue to_jvalue(jboolean value) {
    return {.z = value};
}
inline jvalue to_jvalue(jbyte value) {
    return {.b = value};
}
inline jvalue to_jvalue(jchar value) {
    return {.c = value};
}
inline jvalue to_jvalue(jshort value) {
    return {.s = value};
}
inline jvalue to_jvalue(jint value) {
    return {.i = value};
}
inline jvalue to_jvalue(jlong value) {
    return {.j = value};
}
inline jvalue to_jvalue(jfloat value) {
    return {.f = value};
}
inline jvalue to_jvalue(jdouble value) {
    return {.d = value};
}
inline jvalue to_jvalue(jobject value) {
    return {.l = value};
}

/// The arguments of one call, in order, and the Java strings made for its texts, deleted with it.
template <class... Arguments>
class jvalue_list {
public:
    explicit jvalue_list([[maybe_unused]] JNIEnv* env, const Arguments&... arguments)
        : values_{convert(env, arguments)...} {}

    const jvalue* data() const { return values_.data(); }

private:
    template <class T>
    jvalue convert(JNIEnv* env, const T& argument) {
        if constexpr (is_text_v<T>) {
            strings_.push_back(to_jni(env, argument));
            return to_jvalue(static_cast<jobject>(strings_.back().get()));
        } else {
            return to_jvalue(argument);
        }
    }

    std::vector<local_ref<jstring>> strings_;
    std::array<jvalue, sizeof...(Arguments)> values_;
};

template <class Result>
using call_result_t = std::conditional_t<is_reference_v<Result>, local_ref<Result>, Result>;

template <class Result>
call_result_t<Result> invoke_static_jni_method(JNIEnv* env, jclass type, jmethodID id, const jvalue* arguments) {
    if constexpr (std::is_void_v<Result>)
        env->CallStaticVoidMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jboolean>)
        return env->CallStaticBooleanMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jbyte>)
        return env->CallStaticByteMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jchar>)
        return env->CallStaticCharMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jshort>)
        return env->CallStaticShortMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jint>)
        return env->CallStaticIntMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jlong>)
        return env->CallStaticLongMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jfloat>)
        return env->CallStaticFloatMethodA(type, id, arguments);
    else if constexpr (std::is_same_v<Result, jdouble>)
        return env->CallStaticDoubleMethodA(type, id, arguments);
    else
        return local_ref<Result>(static_cast<Result>(env->CallStaticObjectMethodA(type, id, arguments)));
}

template <class Result>
call_result_t<Result> invoke_jni_method(JNIEnv* env, jobject self, jmethodID id, const jvalue* arguments) {
    if constexpr (std::is_void_v<Result>)
        env->CallVoidMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jboolean>)
        return env->CallBooleanMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jbyte>)
        return env->CallByteMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jchar>)
        return env->CallCharMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jshort>)
        return env->CallShortMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jint>)
        return env->CallIntMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jlong>)
        return env->CallLongMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jfloat>)
        return env->CallFloatMethodA(self, id, arguments);
    else if constexpr (std::is_same_v<Result, jdouble>)
        return env->CallDoubleMethodA(self, id, arguments);
    else
        return local_ref<Result>(static_cast<Result>(env->CallObjectMethodA(self, id, arguments)));
}

/// Logs and clears the exception that a failed lookup left.
void log_failed_lookup(JNIEnv* env);

/// A method of a class: a global reference of the class of its own, and the method id.
template <bool Static, class Result, class... Arguments>
class jni_method {
public:
    using result_type = call_result_t<Result>;

    jni_method() = default;
    jni_method(JNIEnv* env, jclass type, jmethodID id)
        : class_(env && type ? static_cast<jclass>(env->NewGlobalRef(type)) : nullptr), id_(type ? id : nullptr) {}

    /// Null without an environment or a class; a missing method is logged.
    static jmethodID find_method_id(JNIEnv* env, jclass type, const char* name) {
        if (!env || !type) return nullptr;
        const std::string signature = jni_method_signature();
        jmethodID id = Static ? env->GetStaticMethodID(type, name, signature.c_str())
                              : env->GetMethodID(type, name, signature.c_str());
        if (env->ExceptionCheck()) {
            log_failed_lookup(env);
            return nullptr;
        }
        return id;
    }

    static std::string jni_method_signature() {
        std::string signature = "(";
        (signature.append(type_code<Arguments>()), ...);
        return signature.append(")").append(type_code<Result>());
    }

    explicit operator bool() const { return class_ && id_; }

    result_type operator()(JNIEnv* env, const Arguments&... arguments) const requires Static {
        if (!env || !*this) return result_type();
        const jvalue_list<Arguments...> values(env, arguments...);
        return invoke_static_jni_method<Result>(env, class_.get(), id_, values.data());
    }

    result_type operator()(JNIEnv* env, jobject self, const Arguments&... arguments) const requires(!Static) {
        if (!env || !self || !*this) return result_type();
        const jvalue_list<Arguments...> values(env, arguments...);
        return invoke_jni_method<Result>(env, self, id_, values.data());
    }

private:
    global_ref<jclass> class_;
    jmethodID id_ = nullptr;
};

template <class Result, class... Arguments>
std::string jni_method_signature() {
    return jni_method<true, Result, Arguments...>::jni_method_signature();
}

}  // namespace detail

/// One Java class and its methods, each looked up once per load of the library.
template <detail::literal_string Name>
class jobject_t {
public:
    /// A global reference kept until the library is unloaded; null, also later, when the class was not found.
    static jclass get_jclass(JNIEnv* env) {
        static detail::cached_lookup<jclass> found;
        return found.get([env] { return detail::keep_until_unload(env, find_class(env, Name.c_str(), true).get()); });
    }

    template <detail::literal_string Method, class Result, class... Arguments>
    static detail::jni_method<true, Result, Arguments...> get_static_method(JNIEnv* env) {
        return get<true, Method, Result, Arguments...>(env);
    }

    template <detail::literal_string Method, class Result, class... Arguments>
    static detail::jni_method<false, Result, Arguments...> get_method(JNIEnv* env) {
        return get<false, Method, Result, Arguments...>(env);
    }

private:
    template <bool Static, detail::literal_string Method, class Result, class... Arguments>
    static detail::jni_method<Static, Result, Arguments...> get(JNIEnv* env) {
        using Found = detail::jni_method<Static, Result, Arguments...>;
        static detail::cached_lookup<std::pair<jclass, jmethodID>> found;
        const auto [type, id] = found.get([env] {
            const jclass type = get_jclass(env);
            return std::pair(type, Found::find_method_id(env, type, Method.c_str()));
        });
        return Found(env, type, id);
    }
};

}  // namespace corvane::core::jni
