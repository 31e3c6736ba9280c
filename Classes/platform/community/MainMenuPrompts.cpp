#include "platform/community/MainMenuPrompts.h"

#include "Base/scene/GameScene.h"
#include "minigames/fan_gifts/FanGiftsController.h"

bool canPromptOverMainMenu() {
    // The scene's existence is tested first, because its story state is read in the same
    // condition.
    if (!GameScene::exists() || GameScene::get().getStoryState() != StoryState::MainMenu) return false;
    return !FanGiftsController::get().isGameInProgress();
}
