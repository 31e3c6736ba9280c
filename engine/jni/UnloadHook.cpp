/*
 * Walks the linked list that the hooks' constructors build, newest hook first.
 */
#include "engine/jni/UnloadHook.h"

namespace engine {

// Constant-initialised, so it is null before any hook's constructor links itself in.
const UnloadHook* UnloadHook::first_ = nullptr;

void UnloadHook::runAll() {
    for (const UnloadHook* hook = first_; hook; hook = hook->next_) hook->reset_();
}

}  // namespace engine
