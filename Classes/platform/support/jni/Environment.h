#pragma once

#include <jni.h>

namespace corvane::core::jni {

/// Every request of an environment asks for JNI 1.6.
inline constexpr jint kJniVersion = 0x10006;

/// A native thread's hold on the VM, made on the thread's first request. A thread that this layer attached is
/// detached again when it ends; one that Java attached never is.
struct JNIEnvHolder {
    JNIEnvHolder() = default;
    JNIEnvHolder(const JNIEnvHolder&) = delete;
    JNIEnvHolder& operator=(const JNIEnvHolder&) = delete;
    ~JNIEnvHolder();

    JNIEnv* env = nullptr;
    bool attached = false;
    /// Which VM, and which load of the library, the environment belongs to.
    JavaVM* vm = nullptr;
    unsigned load = 0;
};

/// Keeps the process's VM and registers the natives of the app's "io/corvane/core/CppBridge". Call it on the main
/// thread, from Java, before anything else here. A null VM is ignored.
void init(JavaVM* vm);

/// The calling thread's environment, attaching the thread when the VM does not know it yet; null before `init` or
/// when the VM refuses. A refusal is not remembered.
JNIEnv* get_env(jint version = kJniVersion);
JavaVM* get_jvm();

}  // namespace corvane::core::jni
