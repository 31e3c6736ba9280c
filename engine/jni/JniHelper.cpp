#include "engine/jni/JniHelper.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include <utf8.h>

#include "engine/jni/JavaClass.h"

namespace engine {
namespace {

constexpr char16_t kReplacementCharacter = u'\uFFFD';

std::atomic<JavaVM*> javaVM = nullptr;

/// `FindClass` sees only the system's classes on a thread that native code started, so the app's classes are loaded
/// through the loader that knows the engine's own.
struct AppClassLoader {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;

    static AppClassLoader find(JNIEnv& env) {
        AppClassLoader found;
        if (env.PushLocalFrame(4) != JNI_OK) return found;
        if (jclass helper = env.FindClass(kEngineHelperPath)) {
            jmethodID getter =
                env.GetMethodID(env.GetObjectClass(helper), "getClassLoader", "()Ljava/lang/ClassLoader;");
            jobject loader = env.CallObjectMethodA(helper, getter, nullptr);
            if (!env.ExceptionCheck() && loader) {
                found.loader = env.NewGlobalRef(loader);
                found.loadClass =
                    env.GetMethodID(env.GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
            }
        }
        env.ExceptionClear();
        env.PopLocalFrame(nullptr);
        return found;
    }
} appClasses;

/// Detaches its thread when that ends, unless the VM has gone by then.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm && vm == javaVM) vm->DetachCurrentThread();
    }
};

bool isLeadSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isTrailSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    if (JNIEnv* env = getEnv(); env && appClasses.loader) env->DeleteGlobalRef(appClasses.loader);
    javaVM = vm;
    JNIEnv* env = getEnv();
    appClasses = env ? AppClassLoader::find(*env) : AppClassLoader{};
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;

    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

jclass JniHelper::findClass(JNIEnv& env, const char* path) {
    if (!appClasses.loader) return env.FindClass(path);

    std::string dotted = path;
    std::ranges::replace(dotted, '/', '.');
    const jvalue name{.l = newString(&env, dotted)};
    jobject found = env.CallObjectMethodA(appClasses.loader, appClasses.loadClass, &name);
    const bool failed = env.ExceptionCheck();
    env.DeleteLocalRef(name.l);
    return failed ? nullptr : static_cast<jclass>(found);
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

jstring JniHelper::newString(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to16(text.begin(), invalid, std::back_inserter(units));
        if (invalid == text.end()) break;
        units += kReplacementCharacter;
        text = {invalid + 1, text.end()};
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLeadSurrogate(text[i]) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
            utf8::unchecked::utf16to8(text.begin() + i, text.begin() + i + 2, std::back_inserter(bytes));
            ++i;
        } else {
            const bool unpaired = isLeadSurrogate(text[i]) || isTrailSurrogate(text[i]);
            utf8::unchecked::append(unpaired ? kReplacementCharacter : text[i], std::back_inserter(bytes));
        }
    }
    return bytes;
}

}  // namespace engine
