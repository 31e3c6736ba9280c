#pragma once

#include <string>
#include <string_view>

#include <jni.h>

#include "platform/support/jni/References.h"

namespace corvane::core::jni {

/// Text crosses as UTF-16, never as JNI's modified UTF-8, which garbles characters outside the basic plane. What is
/// ill-formed on either side becomes U+FFFD.
local_ref<jstring> to_jstring(JNIEnv* env, const char* text);
local_ref<jstring> to_jstring(JNIEnv* env, std::string_view text);
local_ref<jstring> to_jstring(JNIEnv* env, const std::string& text);
local_ref<jstring> to_jstring(JNIEnv* env, std::u16string_view text);
local_ref<jstring> to_jstring(JNIEnv* env, const std::u16string& text);

/// Empty for a null environment or string.
std::string to_string(JNIEnv* env, jstring text);
std::u16string to_u16string(JNIEnv* env, jstring text);
/// The object's `toString()`; empty when it cannot be had.
std::string to_string(JNIEnv* env, jobject object);
std::u16string to_u16string(JNIEnv* env, jobject object);

namespace detail {

/// The text arguments of a call.
template <class Text>
local_ref<jstring> to_jni(JNIEnv* env, const Text& text) {
    return to_jstring(env, text);
}

}  // namespace detail
}  // namespace corvane::core::jni
