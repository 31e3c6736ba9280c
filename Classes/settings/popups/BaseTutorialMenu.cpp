/*
 * Steps through the numbered pages of a tutorial and reports its start and end to analytics. A tap
 * and the skip button both go through the same page turn, which closes the tutorial once the last
 * page is reached. Closing reports how many screens were seen, then hands over the closing
 * callback.
 */
#include "settings/popups/BaseTutorialMenu.h"

#include "Base/layout/QELDeviceInfo.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

bool BaseTutorialMenu::init() {
    backKeyAction = BackKeyAction::Close;
    shownAsPopup = true;
    // The header hides its buttons and gems as a tutorial opens; while they fade they must not cover "Skip".
    coversHeader = true;
    return initScreen(getPlistName(), {.size = getParentSize()});
}

Size BaseTutorialMenu::getParentSize() const {
    return QELDeviceInfo::getDeviceSize();
}

Handler BaseTutorialMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"skipClicked", &BaseTutorialMenu::skipClicked}});
}

void BaseTutorialMenu::setHeaderState() {
    setHeader(HeaderRightState::HideResources);
}

void BaseTutorialMenu::onEnter() {
    QELLayer::onEnter();
    AnalyticsController::tutorialStarted(getTutorialAnalyticsName());
}

void BaseTutorialMenu::onTouchEnded(const Touch& /*touch*/) {
    triggerNextStep();
}

bool BaseTutorialMenu::triggerNextStep() {
    // Steps count from 0: with three pages, the calls at steps 0 and 1 turn the page and the call
    // at step 2 closes.
    if (step_ >= getNumberOfSteps() - 1) {
        exitMenu();
        return false;
    }
    node("screen_%d", step_).setVisible(false);
    setDotActive(false, step_);
    ++step_;
    node("screen_%d", step_).setVisible(true);
    setDotActive(true, step_);
    onNewScreenSet();
    return true;
}

void BaseTutorialMenu::setDotActive(bool active, int index) {
    node("dotActive_%d", index).setVisible(active);
    node("dotInactive_%d", index).setVisible(!active);
}

void BaseTutorialMenu::skipClicked() {
    skipped_ = true;
    skipStep_ = step_;
    // Each skipped page still gets its `onNewScreenSet`, and the last turn closes the tutorial.
    while (triggerNextStep()) {
    }
}

void BaseTutorialMenu::exitMenu() {
    // Skipping drives `step_` to the last page, so the page where it began is used instead:
    // skipping on the second of five reports 2, not 5.
    const int screensSeen = (skipped_ ? skipStep_ : step_) + 1;
    AnalyticsController::tutorialCompleted(getTutorialAnalyticsName(), screensSeen);
    exitMenuWithCallback(std::exchange(closedCallback, {}));
}
