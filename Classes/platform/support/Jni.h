#pragma once

#include <jni.h>

namespace corvane::core::jni {

/// Gives the support library its way to the Java side. A null VM is ignored.
void init(JavaVM* vm);

}  // namespace corvane::core::jni
