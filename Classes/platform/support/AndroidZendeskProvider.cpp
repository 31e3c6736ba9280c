// The support screen of the app's Java side, reached over JNI. Java takes the open request together with a handle to
// its result callback, and hands the handle back once through "nativeOnOpenResult", which frees it.

#include <memory>

#include "engine/jni/UnloadHook.h"
#include "platform/support/ISupportProvider.h"
#include "platform/support/jni/Environment.h"
#include "platform/support/jni/Methods.h"

namespace corvane::support {
namespace {

namespace jni = core::jni;
using Bridge = jni::jobject_t<"io/corvane/support/ZendeskBridge">;

constexpr std::string_view kPlatformName = "android";

/// Whether Java knows "nativeOnOpenResult"; only `open` reads and writes it, on the main thread.
bool nativesRegistered = false;
const engine::UnloadHook forgetNatives([] { nativesRegistered = false; });

struct OpenResultHolder {
    ISupportProvider::OpenResult callback;
};

void JNICALL nativeOnOpenResult(JNIEnv* /*env*/, jclass /*bridge*/, jlong handle, jboolean shown) {
    if (!handle) return;
    const std::unique_ptr<OpenResultHolder> holder(reinterpret_cast<OpenResultHolder*>(handle));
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

        auto holder = std::make_unique<OpenResultHolder>(OpenResultHolder{std::move(result)});
        const jboolean taken =
            open(env, sessionToJson(session), ticketToJson(ticket),
                 static_cast<jboolean>(helpCenter ? JNI_TRUE : JNI_FALSE), reinterpret_cast<jlong>(holder.get()));
        if (describeException(env) || taken != JNI_TRUE) return false;
        // Java owns the handle now, until it reports.
        static_cast<void>(holder.release());
        return true;
    }
};

}  // namespace

std::unique_ptr<ISupportProvider> createPlatformProvider() {
    return std::make_unique<AndroidZendeskProvider>();
}

}  // namespace corvane::support
