/*
 * Lets Java hold and call native callables. to_proxy_handle moves a callable to the heap and hands
 * its address out as a number, which Java passes back to invokeProxyFunction for a call and to
 * deleteProxyFunction to free it. CppBridge_register_natives ties both functions to the bridge
 * class. That class comes from bridge_find_class, which caches it for the current load together
 * with the Java method that finds other classes.
 */
#include "platform/support/jni/ProxyFunctions.h"

#include <exception>
#include <memory>

#include "platform/support/jni/Exceptions.h"
#include "platform/support/jni/References.h"

namespace corvane::core::jni {
namespace {

constexpr const char* kBridgePath = "io/corvane/core/CppBridge";

jobject JNICALL invokeProxyFunction(JNIEnv* env, jclass /*bridge*/, jlong handle, jobjectArray arguments) {
    if (!handle) return nullptr;
    const auto& function = *reinterpret_cast<proxy_function*>(handle);
    // Nothing native may unwind into the VM: what the callable throws reaches Java as an exception.
    try {
        // An empty callable answers null here, since calling it would throw
        // std::bad_function_call.
        return function ? function(env, arguments) : nullptr;
    } catch (const java_error& error) {
        env->Throw(error.get_throwable());
    } catch (const std::exception& error) {
        // If even this class is not found, the exception from FindClass stays pending and Java
        // receives that one.
        if (jclass type = env->FindClass("java/lang/RuntimeException")) env->ThrowNew(type, error.what());
    }
    return nullptr;
}

void JNICALL deleteProxyFunction(JNIEnv* /*env*/, jclass /*bridge*/, jlong handle) {
    delete reinterpret_cast<proxy_function*>(handle);
}

}  // namespace

jlong to_proxy_handle(proxy_function function) {
    return reinterpret_cast<jlong>(new proxy_function(std::move(function)));
}

void CppBridge_register_natives(JNIEnv* env) {
    const detail::bridge_method bridge = detail::bridge_find_class(env);
    if (!bridge.type) return;
    const JNINativeMethod natives[] = {
        {const_cast<char*>("invokeProxyFunction"), const_cast<char*>("(J[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&invokeProxyFunction)},
        {const_cast<char*>("deleteProxyFunction"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&deleteProxyFunction)},
    };
    env->RegisterNatives(bridge.type, natives, std::size(natives));
    // A method that the Java class does not declare makes the registration raise an error, which
    // must not stay pending for the caller.
    env->ExceptionClear();
}

namespace detail {

// An empty answer is cached too, so the first call of a load decides the result for the whole
// load.
bridge_method bridge_find_class(JNIEnv* env) {
    static cached_lookup<bridge_method> found;
    return found.get([env] {
        bridge_method bridge;
        if (!env) return bridge;
        const local_ref<jclass> type(env->FindClass(kBridgePath));
        if (!type) {
            env->ExceptionClear();
            return bridge;
        }
        bridge.type = keep_until_unload(env, type.get());
        bridge.find_class = env->GetStaticMethodID(bridge.type, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // Without "findClass" the id is null but the class is still returned, so the natives can
        // be registered all the same.
        env->ExceptionClear();
        return bridge;
    });
}

}  // namespace detail
}  // namespace corvane::core::jni
