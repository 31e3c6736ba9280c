#include "engine/jni/JniHelper.h"
#include "engine/jni/UnloadHook.h"

// What Java calls when it loads the library, and when it lets go of it.

using namespace engine;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    return JniHelper::kVersion;
}

JNIEXPORT void JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    UnloadHook::runAll();
    JniHelper::setJavaVM(nullptr);
}
}
