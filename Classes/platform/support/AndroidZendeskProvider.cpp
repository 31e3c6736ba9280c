// The support screen of the app's Java side, reached over JNI. Java takes the open request together with a handle to
// its result callback, and hands the handle back once through "nativeOnOpenResult", which frees it.

#include <memory>
#include <mutex>
#include <set>

#include "engine/jni/UnloadHook.h"
#include "platform/support/ISupportProvider.h"
#include "platform/support/jni/Environment.h"
#include "platform/support/jni/Methods.h"

namespace corvane::support {
namespace {

namespace jni = core::jni;
using Bridge = jni::jobject_t<"io/corvane/support/ZendeskBridge">;

constexpr std::string_view kPlatformName = "android";

struct OpenResultHolder {
    ISupportProvider::OpenResult callback;
};

/// Whether Java knows "nativeOnOpenResult"; only `open` reads and writes it, on the main thread.
bool nativesRegistered = false;
/// The handles that Java holds. Reports may come from any of its threads.
std::mutex handlesMutex;
std::set<OpenResultHolder*> handlesInJava;

/// Once the library is unloaded Java can no longer report, so what it held is freed here.
const engine::UnloadHook forgetNatives([] {
    nativesRegistered = false;
    const std::lock_guard lock(handlesMutex);
    for (OpenResultHolder* holder : handlesInJava) delete holder;
    handlesInJava.clear();
});

void JNICALL nativeOnOpenResult(JNIEnv* /*env*/, jclass /*bridge*/, jlong handle, jboolean shown) {
    auto* const held = reinterpret_cast<OpenResultHolder*>(handle);
    {
        const std::lock_guard lock(handlesMutex);
        if (!held || handlesInJava.erase(held) == 0) return;
    }
    const std::unique_ptr<OpenResultHolder> holder(held);
    // Nothing may unwind into the VM.
    try {
        if (holder->callback) holder->callback(shown == JNI_TRUE);
    } catch (...) {
    }
}

/// Java's exception goes to its own log, and no further.
bool describeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

bool registerNatives(JNIEnv* env) {
    const jclass bridge = Bridge::get_jclass(env);
    if (!bridge) return false;
    const JNINativeMethod native{const_cast<char*>("nativeOnOpenResult"), const_cast<char*>("(JZ)V"),
                                 reinterpret_cast<void*>(&nativeOnOpenResult)};
    nativesRegistered = env->RegisterNatives(bridge, &native, 1) == JNI_OK;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        nativesRegistered = false;
    }
    return nativesRegistered;
}

class AndroidZendeskProvider : public ISupportProvider {
public:
    std::string platformName() override { return std::string(kPlatformName); }

    RawDeviceInfo collectDeviceInfo() override {
        RawDeviceInfo info;
        JNIEnv* env = jni::get_env(jni::kJniVersion);
        const auto collect = Bridge::get_static_method<"collectDeviceInfo", jstring>(env);
        if (!env || !collect) return info;
        const jni::local_ref<jstring> text = collect(env);
        if (describeException(env) || !text) return info;
        parseRawDeviceInfoJson(jni::to_string(env, text.get()), info);
        return info;
    }

    bool open(ProviderSession session, TicketRequest ticket, bool helpCenter, OpenResult result) override {
        JNIEnv* env = jni::get_env(jni::kJniVersion);
        const auto open = Bridge::get_static_method<"open", jboolean, std::string, std::string, jboolean, jlong>(env);
        if (!env || !open) return false;
        if (!nativesRegistered && !registerNatives(env)) return false;

        // Java may report from another thread before the call returns, so the handle counts as Java's from the start.
        auto* const holder = new OpenResultHolder{std::move(result)};
        {
            const std::lock_guard lock(handlesMutex);
            handlesInJava.insert(holder);
        }
        const jboolean taken =
            open(env, sessionToJson(session), ticketToJson(ticket),
                 static_cast<jboolean>(helpCenter ? JNI_TRUE : JNI_FALSE), reinterpret_cast<jlong>(holder));
        if (!describeException(env) && taken == JNI_TRUE) return true;
        const std::lock_guard lock(handlesMutex);
        if (handlesInJava.erase(holder) > 0) delete holder;
        return false;
    }
};

}  // namespace

std::unique_ptr<ISupportProvider> createPlatformProvider() {
    return std::make_unique<AndroidZendeskProvider>();
}

}  // namespace corvane::support
