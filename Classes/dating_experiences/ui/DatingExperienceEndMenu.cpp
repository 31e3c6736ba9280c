/*
 * Runs the popup between two chapters, which offers either to continue or to pay for a locked
 * chapter. The look is chosen once in init. If the lock has a delay, an observer waits for the
 * chapter to become available and then turns the locked look into the continue look. Confirming
 * goes through the controller in both looks, and either way out hands over one callback and
 * empties the other. The showsGems_ flag links the look to the header.
 */
#include "dating_experiences/ui/DatingExperienceEndMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kSwitchFadeDuration = 0.5f;
constexpr float kButtonFadeDuration = 0.25f;
constexpr float kButtonOvershoot = 0.1f;

DatingExperiencesController& experiences() {
    return DatingExperiencesController::get();
}

}  // namespace

DatingExperienceEndMenu* DatingExperienceEndMenu::create(int experienceId, Callback onContinue, Callback onExit) {
    return createObjectFunction<DatingExperienceEndMenu>(experienceId, std::move(onContinue), std::move(onExit));
}

bool DatingExperienceEndMenu::init(int experienceId, Callback onContinue, Callback onExit) {
    // The standard backdrop and entrance are switched off, since the overlay added below and the
    // animation in onEnter take their place.
    if (!initPopup("DatingExperienceEndMenu.plist", {.backdrop = Backdrop::None, .entrance = Entrance::None}))
        return false;
    experienceId_ = experienceId;
    onContinue_ = std::move(onContinue);
    onExit_ = std::move(onExit);
    setAppearance();
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    return true;
}

void DatingExperienceEndMenu::onEnter() {
    QELLayer::onEnter();
    // Only the content node is animated, here and on closing, so the dimming overlay doesn't move
    // with it.
    AnimationController::animatePopupAppear(node("contentNode"), 0.3f);
}

float DatingExperienceEndMenu::animatePopupDisappear() {
    return AnimationController::animatePopupImplode(node("contentNode"));
}

Handler DatingExperienceEndMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmBtnClicked", &DatingExperienceEndMenu::confirmClicked},
                         {"cancelBtnClicked", &DatingExperienceEndMenu::exitMenu}});
}

void DatingExperienceEndMenu::setHeaderState() {
    setHeader(showsGems_ ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

// Shows one of two sets of nodes, depending on the lock. For an unlocked chapter that is all, and
// showsGems_ keeps its initial false.
void DatingExperienceEndMenu::setAppearance() {
    const bool locked = experiences().isNextConversationLocked(experienceId_);
    for (const std::string_view name : {"lockedDescriptionNode", "waitLabel", "purchaseNode"})
        node(name).setVisible(locked);
    for (const std::string_view name : {"unlockedDescriptionNode", "exitLabel", "continueLabel"})
        node(name).setVisible(!locked);
    if (!locked) return;

    setLabel("gemsAmountLabel", LocalizedText::createFromInteger(
                                    experiences().getNextConversationCurrentUnlockPriceParameter(experienceId_)));
    // A locked chapter may have a price but no delay. Then there is no timer and nothing to skip,
    // the button speaks of unlocking, and the description moves into the centred position.
    const bool delayed = experiences().getNextConversationUnlockDelayParameter(experienceId_) > 0;
    node("timerNode").setVisible(delayed && experiences().isDisplayCooldown());
    node("skipCooldownLabel").setVisible(delayed);
    node("unlockLabel").setVisible(!delayed);
    if (!delayed) {
        node("lockedDescriptionLabel").setPosition(node("descriptionPositionCentered").getPosition());
    } else {
        const int id = experienceId_;
        AnimationController::scheduleTimer(node<Label>("timerLabel"),
                                           [id] { return experiences().getTimeUntilNextConversation(id, 0); });
        // Observed only when there is a delay to wait for. The countdown label just shows the
        // time; this notification is what changes the look.
        addObserver(kNotificationDatingExperienceNextConversationAvailable,
                    &DatingExperienceEndMenu::onCooldownExpired);
    }
    showsGems_ = true;
}

void DatingExperienceEndMenu::onCooldownExpired(int experienceId) {
    // The notification carries the id of its experience, and one for another experience must not
    // unlock this popup.
    if (experienceId != experienceId_) return;
    // Removed at once, so the switch below is played a single time.
    removeObserver(kNotificationDatingExperienceNextConversationAvailable);
    AnimationController::animateFadeOut(node("waitLabel"), kSwitchFadeDuration);
    Node& exitLabel = node("exitLabel");
    // setAppearance hid this label for the locked chapter, so it has to be made visible before it
    // can fade in.
    exitLabel.setVisible(true);
    AnimationController::animateFadeIn(exitLabel, kSwitchFadeDuration);
    AnimationController::animateFadeOutAndReappearWithBounce(
        node("confirmBtn"), kButtonFadeDuration,
        [this] {
            // The price gives way to the continue label as part of the button's fade and return,
            // not as a separate jump.
            node("continueLabel").setVisible(true);
            node("purchaseNode").setVisible(false);
        },
        kButtonOvershoot, 0);
    showsGems_ = false;
    // Changing the flag doesn't touch the header by itself, so it is set again here to drop the
    // gems.
    setHeaderState();
}

void DatingExperienceEndMenu::confirmClicked() {
    // Nothing closes until the controller calls back, so the popup stays open if the chapter isn't
    // started. The callback holds the menu by a managed pointer instead of a bare this.
    experiences().tryToStartNextConversation(experienceId_, [menu = AutoManagedPtr<DatingExperienceEndMenu>(this)] {
        // The exchange empties onContinue_ before the menu starts to close, so a second call would
        // pass on an empty callback. Clearing onExit_ then rules out the other way.
        menu->exitMenuWithCallback(std::exchange(menu->onContinue_, {}));
        menu->onExit_ = {};
    });
}

// The mirror of confirming: onExit_ is handed over and onContinue_ is dropped.
void DatingExperienceEndMenu::exitMenu() {
    exitMenuWithCallback(std::exchange(onExit_, {}));
    onContinue_ = {};
}
