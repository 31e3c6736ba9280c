/*
 * Fades a countdown button in while the offer runs on a screen that allows it, and out otherwise.
 * Notifications about screens, the gems counter and the offer lead to updateVisibility, which
 * works out the answer afresh from the controller, the HUD and the header, and acts only when it
 * has changed. armCountdown ties the label to the controller's remaining time. A tap goes to the
 * controller, which picks the popup.
 */
#include "store/first_purchase/FirstPurchaseActionButton.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"

using namespace engine;

namespace {

constexpr float kFadeDuration = 0.2f;

// A node that is not a QELLayer gives a null cast and counts as None, so it never passes for a
// conversation.
bool isConversation(const Node* node) {
    const auto* screen = dynamic_cast<const QELLayer*>(node);
    const MenuType type = screen ? screen->getType() : MenuType::None;
    return type == MenuType::AITextingMenu || type == MenuType::ConversationMenu || type == MenuType::TextingMenu;
}

}  // namespace

FirstPurchaseActionButton* FirstPurchaseActionButton::create() {
    return createObjectFunction<FirstPurchaseActionButton>();
}

bool FirstPurchaseActionButton::init() {
    if (!initScreen("FirstPurchaseActionButton.plist")) return false;
    setCascadeOpacityEnabled(true);
    setContentSize(rootNode().getContentSize());
    attachLayout();
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorPointForPosition(false);
    acceptTouches = false;
    return true;
}

Handler FirstPurchaseActionButton::getHandleForSelector(std::string_view name) {
    return select(name, {{"actionButtonClicked", &FirstPurchaseActionButton::actionButtonClicked}});
}

void FirstPurchaseActionButton::onEnter() {
    QELLayer::onEnter();
    for (std::string_view event :
         {kNotificationQELLayerOnEnter, kNotificationGemsHUDShown, kNotificationGemsHUDHidden}) {
        addObserver(event, &FirstPurchaseActionButton::updateVisibility);
    }
    addObserver(kNotificationFirstPurchaseOfferEnded, &FirstPurchaseActionButton::updateVisibility);
    addObserver(kNotificationFirstPurchaseOfferStarted, &FirstPurchaseActionButton::armCountdown);

    // An offer that started before this button entered has already sent its notification, so its
    // countdown is picked up here.
    if (FirstPurchaseOfferController::get().isActive()) armCountdown();
    updateVisibility();
}

void FirstPurchaseActionButton::armCountdown() {
    AnimationController::scheduleTimer(
        node<Label>("countdownLabel"), [] { return FirstPurchaseOfferController::get().getTimeUntilEnd(); },
        [this] { updateVisibility(); });
    updateVisibility();
}

void FirstPurchaseActionButton::updateVisibility() {
    const FirstPurchaseOfferController& offer = FirstPurchaseOfferController::get();
    const bool shown = offer.isActive() && offer.shouldShowPersistentOfferSurfaces() && shouldShowInCurrentTopMenu() &&
                       !HudHeader::get().areGemsShown();
    // Not the holder's visibility, which lags behind while it fades out.
    if (std::exchange(shown_, shown) == shown) return;

    // Switched at once rather than after the fade, so a button that is fading out no longer takes
    // taps.
    node<MenuItem>("iconNode").setEnabled(shown);
    // A fade left over from the previous change would otherwise run against the new one.
    node("iconNodeHolder").stopAllActions();
    AnimationController::animateNodeFade(shown, node("iconNodeHolder"), kFadeDuration);
}

bool FirstPurchaseActionButton::shouldShowInCurrentTopMenu() {
    if (!HudLayer::exists()) return false;
    // A top object decides alone. The story node's children count only when there is none, and one
    // conversation among them is enough.
    if (const QELLayer* top = HudLayer::get().getTopActiveObject()) {
        return top->getType() == MenuType::MatchTabbedMenu || top->getType() == MenuType::StoriesTabbedMenu;
    }
    return std::ranges::any_of(HudLayer::get().getStoryNode().getChildren(), isConversation);
}

void FirstPurchaseActionButton::actionButtonClicked() {
    FirstPurchaseOfferController::get().showPopup("ActionButton");
}
