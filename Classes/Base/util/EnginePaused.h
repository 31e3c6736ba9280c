#pragma once

#include "engine/scene/Director.h"

/// True while the app is in the background, which is when long work on a worker should give up.
inline bool isEnginePaused() {
    return engine::Director::exists() && engine::Director::get().isPaused();
}
