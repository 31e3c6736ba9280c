/*
 * Turns class names into class references for the typed method calls. FindClass is tried first,
 * and when it fails the name goes as a Java string to the bridge's own lookup method. Whichever
 * way the search ends, a failure comes back as a null reference.
 */
#include "platform/support/jni/Methods.h"

#include "platform/support/jni/Exceptions.h"
#include "platform/support/jni/ProxyFunctions.h"

namespace corvane::core::jni {

namespace detail {

void log_failed_lookup(JNIEnv* env) {
    log_exception_occurred(env, /*clear=*/true);
}

}  // namespace detail

local_ref<jclass> find_class(JNIEnv* env, const char* name, bool log_errors) {
    if (!env || !name || !*name) return {};
    if (jclass found = env->FindClass(name)) return local_ref<jclass>(found);

    // The failed FindClass left an exception pending, and the string creation and the bridge call
    // below must not run with one.
    env->ExceptionClear();
    const detail::bridge_method bridge = detail::bridge_find_class(env);
    if (bridge.type && bridge.find_class) {
        const local_ref<jstring> text = to_jstring(env, name);
        const jvalue argument = detail::to_jvalue(static_cast<jobject>(text.get()));
        local_ref<jclass> found(
            static_cast<jclass>(env->CallStaticObjectMethodA(bridge.type, bridge.find_class, &argument)));
        if (found && !env->ExceptionCheck()) return found;
    }
    // Whatever the bridge call threw is still pending here, so both branches clear it.
    if (log_errors) {
        log_exception_occurred(env, /*clear=*/true);
    } else {
        env->ExceptionClear();
    }
    return {};
}

local_ref<jclass> find_class(JNIEnv* env, const std::string& name, bool log_errors) {
    return find_class(env, name.c_str(), log_errors);
}

}  // namespace corvane::core::jni
