#include "platform/support/jni/Environment.h"

#include <atomic>

#include "engine/jni/UnloadHook.h"
#include "platform/support/jni/Log.h"
#include "platform/support/jni/ProxyFunctions.h"
#include "platform/support/jni/References.h"

namespace corvane::core::jni {
namespace {

constexpr const char* kTag = "corvane.core.jni";

std::atomic<JavaVM*> jvm = nullptr;

JNIEnvHolder& holder() {
    thread_local JNIEnvHolder threadHolder;
    return threadHolder;
}

/// Java lets go of the library: what was looked up belongs to that load, and the VM may not come back.
const engine::UnloadHook forgetVM([] {
    detail::forget_lookups(get_env());
    jvm = nullptr;
});

}  // namespace

JNIEnvHolder::~JNIEnvHolder() {
    if (env && attached && vm && vm == jvm) vm->DetachCurrentThread();
}

void init(JavaVM* vm) {
    if (!vm) return;
    JavaVM* previous = jvm.exchange(vm);
    detail::forget_lookups(previous == vm ? get_env() : nullptr);
    if (JNIEnv* env = get_env()) CppBridge_register_natives(env);
}

JNIEnv* get_env(jint version) {
    JNIEnvHolder& current = holder();
    const unsigned load = detail::current_load();
    if (current.env && current.load == load) return current.env;
    JavaVM* vm = jvm;
    // A thread that this layer attached to the same VM under an earlier load is still attached.
    const bool attachedHere = current.attached && current.vm == vm;
    current.env = nullptr;
    current.attached = false;
    if (!vm) return nullptr;
    void* env = nullptr;
    switch (vm->GetEnv(&env, version)) {
        case JNI_OK: current.attached = attachedHere; break;
        case JNI_EDETACHED:
            if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
                log::log_message(log::log_level::error, kTag, "Failed to attach thread to JVM");
                return nullptr;
            }
            current.attached = true;
            break;
        case JNI_EVERSION:
            log::log_message(log::log_level::error, kTag, "JNI version not supported: %d", version);
            return nullptr;
        default: return nullptr;
    }
    current.env = static_cast<JNIEnv*>(env);
    current.load = load;
    current.vm = vm;
    return current.env;
}

JavaVM* get_jvm() {
    return jvm;
}

}  // namespace corvane::core::jni
