/*
 * Ties a step's layout to the frame around it. The step takes its size from the frame's scroll
 * content, hears the continue button through an observed event, and slides out for a time it
 * returns to the caller.
 */
#include "avatar/first_time/FTUEStep.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "avatar/first_time/FTUEMenu.h"

bool FTUEStep::initStep(std::string_view layoutFile) {
    if (!initScreen(layoutFile, {.size = MainLayer::get().getFTUEScrollContentSize()})) return false;
    backKeyAction = BackKeyAction::AskToQuit;
    addObserver(FTUEMenu::kContinueEvent, &FTUEStep::continueClicked);
    return true;
}

void FTUEStep::setContinueEnabled(bool enabled) {
    MainLayer::get().ftueMenu().setEnabledContinueButton(enabled);
}

float FTUEStep::animatePopupDisappear() {
    rootNode().runAction(
        AnimationController::getAnimateDisappearTo(MoveDirection::Left, rootNode(), FTUEMenu::kSlideDuration));
    return FTUEMenu::kSlideDuration;
}
