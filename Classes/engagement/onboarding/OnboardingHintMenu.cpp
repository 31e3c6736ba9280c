/*
 * Builds a hint card from its layout, slides it in and fades it out. Entering and leaving the
 * scene each post a notification, so that screens beneath can make room. The card never closes by
 * itself: exitMenu starts the fade and removes the layer when that ends.
 */
#include "engagement/onboarding/OnboardingHintMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kSlideDuration = 0.25f;
constexpr float kLingerBeforeFade = 0.5f;
constexpr float kFadeDuration = 0.5f;

}  // namespace

OnboardingHintMenu* OnboardingHintMenu::create(const Content& content, Callback onShown) {
    return createObjectFunction<OnboardingHintMenu>(content, std::move(onShown));
}

bool OnboardingHintMenu::init(const Content& content, Callback onShown) {
    if (!initScreen("OnboardingHintMenu.plist")) return false;
    onShown_ = std::move(onShown);
    acceptTouches = false;
    setLabel("title", content.title);
    auto& title = node<Label>("title");
    title.setTextColor(Color4B(content.titleColor));
    title.setOpacity(255);
    setLabel("description", content.text);
    if (!content.icon.empty()) node<Sprite>("icon").setTexture(content.icon);
    // Measured before onEnter starts the slide, so that it gives the final place even while the
    // card is moving.
    restingBottom_ = rootNode().getBoundingBox().minY();
    return true;
}

float OnboardingHintMenu::getRestingBottom() const {
    return convertToWorldSpace(Vec2{0, restingBottom_}).y;
}

void OnboardingHintMenu::onEnter() {
    QELLayer::onEnter();
    Node& root = rootNode();
    root.runAction(
        sequence(AnimationController::getAnimateAppearFrom(MoveDirection::Up, root, kSlideDuration), call([this] {
                     // The callback is emptied before it runs, so entering the scene again does
                     // not report the card twice.
                     if (onShown_) std::exchange(onShown_, {})();
                 })));
    postNotification(kNotificationOnboardingHintCardsChanged);
}

void OnboardingHintMenu::onExit() {
    QELLayer::onExit();
    postNotification(kNotificationOnboardingHintCardsChanged);
}

float OnboardingHintMenu::animatePopupDisappear() {
    setTouchEnabledOnLayer(false);
    Node& root = rootNode();
    // Also stops a slide still under way; a card closed that early never runs onShown_.
    root.stopAllActions();
    root.runAction(sequence(delay(kLingerBeforeFade), fadeTo(kFadeDuration, 0)));
    // The 0.5 s wait plus the 0.5 s fade make 1 s, after which exitMenu removes the layer.
    return kLingerBeforeFade + kFadeDuration;
}

void OnboardingHintMenu::exitMenu() {
    removeAllObservers();
    runAction(sequence(delay(animatePopupDisappear()), removeSelf()));
}
