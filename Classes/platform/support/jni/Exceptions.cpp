/*
 * Takes a pending Java exception and logs it or turns it into a C++ one. Both ways fetch it with
 * clearing, because most JNI calls are not allowed while an exception is pending.
 */
#include "platform/support/jni/Exceptions.h"

#include "platform/support/jni/Log.h"
#include "platform/support/jni/Strings.h"

namespace corvane::core::jni {
namespace {

constexpr const char* kTag = "corvane.core.jni";

}  // namespace

// Takes a global reference because a local one is bound to its thread and native frame, which the
// C++ error may outlive.
java_error::java_error(JNIEnv* env, jthrowable throwable)
    : std::runtime_error(to_string(env, static_cast<jobject>(throwable))),
      throwable_(std::make_shared<global_ref<jthrowable>>(
          env && throwable ? static_cast<jthrowable>(env->NewGlobalRef(throwable)) : nullptr)) {}

java_error::~java_error() = default;

local_ref<jthrowable> get_exception_occurred(JNIEnv* env, bool clear) {
    if (!env || !env->ExceptionCheck()) return {};
    local_ref<jthrowable> pending(env->ExceptionOccurred());
    if (clear) env->ExceptionClear();
    return pending;
}

void log_exception_occurred(JNIEnv* env, bool clear) {
    // Its text is read with nothing pending, and it is raised again afterwards when it is to stay.
    const local_ref<jthrowable> pending = get_exception_occurred(env, /*clear=*/true);
    if (!pending) return;
    const std::string text = to_string(env, static_cast<jobject>(pending.get()));
    log::log_message(log::log_level::error, kTag, "%s", text.c_str());
    // Raised again last, after the JNI calls that read its text.
    if (!clear) env->Throw(pending.get());
}

void throw_exception_occurred(JNIEnv* env) {
    const local_ref<jthrowable> pending = get_exception_occurred(env, /*clear=*/true);
    // `pending` still holds the throwable while the error reads its text and takes its own
    // reference.
    if (pending) throw java_error(env, pending.get());
}

}  // namespace corvane::core::jni
