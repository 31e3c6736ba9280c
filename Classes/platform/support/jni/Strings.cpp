/*
 * Converts text between native strings and Java strings, with UTF-16 as the form in between. The
 * to_jstring overloads all end in the one for a UTF-16 view, which creates the Java string.
 * Reading goes the other way through to_u16string, and the UTF-8 variants convert its result.
 * Other objects are first turned into a Java string by calling their toString.
 */
#include "platform/support/jni/Strings.h"

#include "engine/jni/JniHelper.h"
#include "platform/support/jni/Methods.h"

namespace corvane::core::jni {
namespace {

using ObjectClass = jobject_t<"java/lang/Object">;

}  // namespace

local_ref<jstring> to_jstring(JNIEnv* env, const char* text) {
    // A null pointer becomes an empty Java string, not a null one.
    return to_jstring(env, std::string_view(text ? text : ""));
}

local_ref<jstring> to_jstring(JNIEnv* env, std::string_view text) {
    return to_jstring(env, engine::toUtf16(text));
}

local_ref<jstring> to_jstring(JNIEnv* env, const std::string& text) {
    return to_jstring(env, std::string_view(text));
}

local_ref<jstring> to_jstring(JNIEnv* env, std::u16string_view text) {
    if (!env) return {};
    // The length is passed along, so the text needs no terminator and may contain zero characters.
    return local_ref<jstring>(
        env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size())));
}

local_ref<jstring> to_jstring(JNIEnv* env, const std::u16string& text) {
    return to_jstring(env, std::u16string_view(text));
}

std::u16string to_u16string(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    // Counts UTF-16 units, not characters: U+1F600 counts as 2, which matches the size of the copy
    // below.
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return {};
    const jchar* units = env->GetStringChars(text, nullptr);
    // Null means the VM could not provide the characters, so there is nothing to release.
    if (!units) return {};
    std::u16string copied(reinterpret_cast<const char16_t*>(units), length);
    env->ReleaseStringChars(text, units);
    return copied;
}

std::string to_string(JNIEnv* env, jstring text) {
    return engine::toUtf8(to_u16string(env, text));
}

std::u16string to_u16string(JNIEnv* env, jobject object) {
    if (!env || !object) return {};
    const auto toString = ObjectClass::get_method<"toString", jstring>(env);
    if (!toString) return {};
    const local_ref<jstring> text = toString(env, object);
    // Reading the text of a throwable must not raise another.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    // A toString that returned null ends up as empty text here.
    return to_u16string(env, text.get());
}

std::string to_string(JNIEnv* env, jobject object) {
    return engine::toUtf8(to_u16string(env, object));
}

}  // namespace corvane::core::jni
