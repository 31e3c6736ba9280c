#pragma once

#include <functional>

#include <jni.h>

namespace corvane::core::jni {

/// A native callable that the Java side may invoke through "io/corvane/core/CppBridge": any number of times with an
/// Object array, and then delete once.
using proxy_function = std::function<jobject(JNIEnv* env, jobjectArray arguments)>;

/// The handle that Java passes back; Java owns it from here on.
jlong to_proxy_handle(proxy_function function);

/// Registers "invokeProxyFunction" and "deleteProxyFunction" on the bridge class, when it is there.
void CppBridge_register_natives(JNIEnv* env);

namespace detail {

/// The bridge's class-lookup method, found with FindClass alone, so that it is there for threads whose FindClass
/// sees only the system's classes. `init` looks it up first, from a thread of the app.
struct bridge_method {
    jclass type = nullptr;
    jmethodID find_class = nullptr;
};
bridge_method bridge_find_class(JNIEnv* env);

}  // namespace detail
}  // namespace corvane::core::jni
