/*
 * Hosts the step screens in one scroll area, slides each later one in from the right and lights
 * one more piece of the progress bar. A press on the shared continue button is only broadcast as
 * kContinueEvent, so the frame needs no knowledge of the step on show.
 */
#include "avatar/first_time/FTUEMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

FTUEMenu* FTUEMenu::create() {
    return createObjectFunction<FTUEMenu>();
}

bool FTUEMenu::init() {
    if (!QELLayer::init("FTUEMenu.plist", /*blackBackground=*/false, MainLayer::getSafeAreaSize())) return false;
    isPopup = true;
    attachLayout();
    return true;
}

void FTUEMenu::addFTUEMenu(QELLayer* step) {
    if (!step) return;
    // Returns before the count, so the closet does not advance the progress bar.
    if (step->getType() == MenuType::AvatarCreateMenu) return addChild(step);

    Node& area = getFTUEScrollArea();
    area.addChild(step);
    // The first step has nothing to replace and appears in place.
    if (area.getChildrenCount() > 1) {
        Node& page = step->rootNode();
        page.runAction(AnimationController::getAnimateAppearFrom(MoveDirection::Right, page, kSlideDuration));
    }
    lightNextProgressFill();
}

void FTUEMenu::lightNextProgressFill() {
    // The index is the count before this step: the first lights progressFill_0, the second
    // progressFill_1. The layout needs a fill for each step added.
    const int index = stepCount_++;
    Node& fill = node("progressFill_%d", index);
    fill.setVisible(true);
    if (index == 0) return;

    fill.setOpacity(0);
    fill.runAction(fadeIn(kSlideDuration));
}

void FTUEMenu::setEnabledContinueButton(bool enabled) {
    node<MenuItem>("continueButton").setEnabled(enabled);
}

Handler FTUEMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"continueButtonClicked", &FTUEMenu::onFTUEContinueButtonClicked}});
}

void FTUEMenu::onFTUEContinueButtonClicked() {
    postNotification(kContinueEvent);
}
