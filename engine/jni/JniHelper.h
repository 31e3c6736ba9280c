#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace engine {

/// The library's hold on the Java VM: an environment for every thread, the app's class loader, and strings in both
/// directions. To call Java, use `JavaClass`.
class JniHelper {
public:
    static constexpr jint kVersion = JNI_VERSION_1_6;

    /// Call it on a thread that can see the app's classes, as `JNI_OnLoad` is. Null lets go of the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    /// The calling thread's environment, or null without a VM. A thread that is attached here detaches when it ends.
    static JNIEnv* getEnv();

    /// A local reference to a class of the app, or null with an exception pending.
    static jclass findClass(JNIEnv& env, const char* path);

    /// Strings cross as UTF-16, because JNI's modified UTF-8 garbles emoji. Null reads as empty.
    static std::string toString(JNIEnv* env, jstring text);
    static jstring newString(JNIEnv* env, std::string_view text);
};

/// Both replace what is ill-formed by U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

}  // namespace engine
