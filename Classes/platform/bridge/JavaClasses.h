#pragma once

#include "engine/jni/JavaClass.h"

/// The Java classes that more than one bridge calls.
inline constexpr engine::JavaClass kMainActivity{"org/orvalo/tessarine/Tessarine"};
inline constexpr engine::JavaClass kAndroidFunctions{"org/orvalo/tessarine/OrvaAndroidFunctions"};
