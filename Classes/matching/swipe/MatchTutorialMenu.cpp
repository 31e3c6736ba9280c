/*
 * Shows the swipe hint, in which hands, symbols, ellipses and buttons act out a swipe to both
 * sides until the layer is closed. onEnter brings the parts in, and the end of the background's
 * fade starts the endless loops. Both sides run through the same code, with nodesOf giving the
 * node names and signOf the direction.
 */
#include "matching/swipe/MatchTutorialMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "matching/cards/CardArt.h"

using namespace engine;

namespace {

constexpr float kBackgroundFadeDuration = 4.f / 15;
constexpr float kAppearDelay = 1.f / 6;
constexpr float kAppearDuration = 1.f / 3;
constexpr float kAppearOvershoot = 0.1f;

// One round of the mime lasts three seconds.
constexpr float kWait = 1.f / 3;
constexpr float kAct = 0.6f;
constexpr float kReturn = 1.f / 3;
// The four times add up to 5/15 + 9/15 + 5/15 + 26/15 = 3 seconds, so a change to one needs
// another to make up for it.
constexpr float kRest = 26.f / 15;

constexpr float kSwell = 1.25f;
constexpr float kSymbolTravel = 33 * kSwell;
// Comes to 187.5 before scaled is applied.
constexpr float kHandTravel = 150 * kSwell;
constexpr float kHandTurn = -18;
constexpr float kHandTurnDuration = 0.4f;
constexpr float kHandFadeOutDelay = 4.f / 15;

/// The names of one side's nodes.
struct Side {
    std::string_view symbol, ellipse, handHolder, hand, button;
};

Side nodesOf(SwipeDirection side) {
    if (side == SwipeDirection::Left) return {"symbolLeft", "ellipseLeft", "handNodeLeft", "handLeft", "swipeLeftBtn"};
    return {"symbolRight", "ellipseRight", "handNodeRight", "handRight", "swipeRightBtn"};
}

}  // namespace

MatchTutorialMenu* MatchTutorialMenu::create() {
    return createObjectFunction<MatchTutorialMenu>();
}

bool MatchTutorialMenu::init() {
    if (!initScreen("MatchTutorialMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true}))
        return false;
    setAppearance();
    return true;
}

void MatchTutorialMenu::setAppearance() {
    for (SwipeDirection side : {SwipeDirection::Left, SwipeDirection::Right}) {
        const std::string image = getSeasonalSwipeButtonImage(side);
        // An empty name means there is no seasonal image, and the button keeps the one from its
        // layout.
        if (!image.empty()) node<Sprite>(nodesOf(side).button).setTexture(image);
    }
}

void MatchTutorialMenu::onEnter() {
    QELLayer::onEnter();
    animateEnter();
}

void MatchTutorialMenu::animateEnter() {
    animateEnterSide(SwipeDirection::Left);
    animateEnterSide(SwipeDirection::Right);
    Node& background = node("background");
    background.setOpacity(0);
    // The loops start at 4/15 second, while the parts are still appearing until 1/6 + 1/3 = 1/2.
    // The symbols' opening wait of 1/3 puts their first movement at 0.6, after they have settled.
    background.runAction(sequence(fadeIn(kBackgroundFadeDuration), call([this] { animateRepeatedly(); })));
}

void MatchTutorialMenu::animateEnterSide(SwipeDirection side) {
    const Side names = nodesOf(side);
    Node& holder = node(names.handHolder);
    AnimationController::animateAppearWithBounce(node(names.symbol), kAppearOvershoot, kAppearDuration, kAppearDelay);
    // The holder does the appearing and the hand, a separate node, does the loop, so the two
    // animations do not work on the same node.
    holder.runAction(AnimationController::getFadeInWithBounce(holder, kAppearOvershoot, kAppearDuration, kAppearDelay));
    AnimationController::animateFadeIn(node(names.ellipse), kAppearDuration, kAppearDelay);
}

void MatchTutorialMenu::animateRepeatedly() {
    animateSwipe(SwipeDirection::Left);
    animateSwipe(SwipeDirection::Right);
}

void MatchTutorialMenu::animateSwipe(SwipeDirection side) {
    using Animations = AnimationController;
    const Side names = nodesOf(side);
    const float sign = signOf(side);

    Node& symbol = node(names.symbol);
    symbol.runAction(repeatForever(
        Animations::getMoveAndBackWithDelays(symbol, kWait, kAct, {sign * kSymbolTravel, 0}, 0, kReturn, kRest)));

    Node& ellipse = node(names.ellipse);
    // The target is a multiple of the ellipse's present width scale: 0.8 would grow to 1.
    ellipse.runAction(repeatForever(
        Animations::getScaleXAndBackWithDelays(ellipse, kWait, kAct, ellipse.getScaleX() * kSwell, 0, kReturn, kRest)));

    Node& hand = node(names.hand);
    // sign is applied to both the travel and the turn, so one set of numbers serves both hands.
    hand.runAction(repeatForever(Animations::getMoveAndRotateAndBackWithFadeDelays(
        hand, 0, kWait, kAct, {scaled(sign * kHandTravel), 0}, kHandTurnDuration, sign * kHandTurn, kHandFadeOutDelay,
        kReturn, kReturn, kRest)));

    Node& button = node(names.button);
    button.runAction(
        repeatForever(Animations::getScaleAndBackWithDelays(button, kWait, kAct, kSwell, 0, kReturn, kRest)));
}
