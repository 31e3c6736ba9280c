/*
 * Decides by server day and story state whether a popup may open by itself, and saves the time of
 * each recorded showing.
 */
#include "engagement/once_a_day/OnceADayPopup.h"

#include "Base/scene/GameScene.h"
#include "Base/util/TimeHelpers.h"
#include "shell/state/SaveGameController.h"

bool OnceADayPopup::isDue(double lastShown, double now) {
    if (isSameServerDay(lastShown, now)) return false;
    // The scene's existence is tested first, so a call before there is one just answers false.
    return GameScene::exists() && GameScene::get().getStoryState() == StoryState::MainMenu;
}

bool OnceADayPopup::tryToShow(double& lastShown, double now, const std::function<void()>& show) {
    if (!isDue(lastShown, now)) return false;
    show();
    recordShowing(lastShown, now);
    return true;
}

void OnceADayPopup::recordShowing(double& lastShown, double now) {
    lastShown = now;
    SaveGameController::get().save();
}
