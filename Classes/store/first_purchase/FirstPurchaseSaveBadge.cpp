/*
 * Builds the badge from its layout, centres it in a holder and starts two endless animations when
 * it enters the scene.
 */
#include "store/first_purchase/FirstPurchaseSaveBadge.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kTurnDuration = 12;
constexpr float kShrinkDuration = 1;
constexpr float kSwellDuration = 0.3f;
constexpr float kSmall = 0.8f;
constexpr float kLarge = 0.9f;

}  // namespace

FirstPurchaseSaveBadge* FirstPurchaseSaveBadge::create() {
    return createObjectFunction<FirstPurchaseSaveBadge>();
}

void FirstPurchaseSaveBadge::addTo(Node& holder) {
    FirstPurchaseSaveBadge* badge = create();
    // The badge is decoration, so the holder simply stays without one if it cannot be created.
    if (!badge) return;
    badge->setPosition(holder.getContentSize().center());
    holder.addChild(badge);
}

bool FirstPurchaseSaveBadge::init() {
    if (!initScreen("FirstPurchaseSaveBadge.plist")) return false;
    setContentSize(rootNode().getContentSize());
    attachLayout();
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorPointForPosition(false);
    acceptTouches = false;
    return true;
}

void FirstPurchaseSaveBadge::onEnter() {
    QELLayer::onEnter();
    // 360 degrees in 12 seconds is 30 a second, and a full turn ends where it began, so the repeat
    // shows no jump.
    node("saveBadgeStar").runAction(repeatForever(rotateBy(kTurnDuration, 360)));
    // One beat lasts 1.3 seconds: a slow shrink to 0.8, then a quick swell to 0.9.
    node("saveBadgeText")
        .runAction(repeatForever(
            sequence(easeSineInOut(scaleTo(kShrinkDuration, kSmall)), easeSineIn(scaleTo(kSwellDuration, kLarge)))));
}
