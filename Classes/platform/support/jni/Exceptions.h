#pragma once

#include <memory>
#include <stdexcept>

#include <jni.h>

#include "platform/support/jni/References.h"

namespace corvane::core::jni {

/// A Java exception turned native: its message is the throwable's `toString()`, and it keeps the throwable.
class java_error : public std::runtime_error {
public:
    java_error(JNIEnv* env, jthrowable throwable);
    ~java_error() override;

    jthrowable get_throwable() const { return throwable_ ? throwable_->get() : nullptr; }

private:
    /// Shared by the copies that throwing makes.
    std::shared_ptr<global_ref<jthrowable>> throwable_;
};

/// The pending exception, or null; cleared when asked.
local_ref<jthrowable> get_exception_occurred(JNIEnv* env, bool clear);
/// Logs the pending exception's text at error level; it stays pending unless `clear`.
void log_exception_occurred(JNIEnv* env, bool clear);
/// Clears the pending exception and throws it as a `java_error`; returns when none is pending.
void throw_exception_occurred(JNIEnv* env);

}  // namespace corvane::core::jni
