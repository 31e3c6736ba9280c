#pragma once

#include "Base/scene/GameScene.h"

/// Whether a chapter is being read, or has just ended.
inline bool isStoryOnScreen() {
    if (!GameScene::exists()) return false;
    const StoryState state = GameScene::get().getStoryState();
    return state == StoryState::Reading || state == StoryState::ConversationEnd;
}
