/*
 * Carries out what a swipe means for each kind of card, and then moves that card off the stack.
 * The handlers report to the controllers and call selectCard(), which locks the stack through
 * isCardLeaving_ and starts the animation. When that ends, onTopCardGone() resets the card,
 * unlocks the stack and deals again. A like may first have to wait for the player's answer about a
 * switch, and then the handler for that answer calls selectCard() instead.
 */
#include "Base/hud/HudLayer.h"
#include "Base/nodes/NodeLayout.h"
#include "dating_show/model/DatingShowUIState.h"
#include "engine/actions/Actions.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/deck/MatchController.h"
#include "matching/swipe/MatchMenu.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

// A card that leaves to the right hops up a little, and then falls away.
constexpr Vec2 kHop{40, 20};
constexpr Vec2 kFall{400, -70};
constexpr float kHopDuration = 0.1f;
constexpr float kFallDuration = 0.225f;
// Comes to 0.1 + 0.225 = 0.325 s. The fade takes up the last 0.075 s and so starts at 0.25 s,
// before easing.
constexpr float kLeaveDuration = kHopDuration + kFallDuration;
constexpr float kFadeOutDuration = 0.075f;
constexpr float kEaseRate = 2;
constexpr int kLeavingZOrder = 2;

// One that no finger has tilted also tips over its lower corner.
constexpr float kTipAngle = 45;
constexpr float kTipDuration = 0.2f;
constexpr float kPivotFromMiddle = 0.3f;

/// From the swipe of a special card to what it opens.
constexpr float kSpecialCardDelay = 0.375f;

void playSwipeSound(SwipeDirection direction) {
    WwiseWrapper::get().playUISoundEffect(direction == SwipeDirection::Left ? "uisfx_swipeleft" : "uisfx_swiperight");
}

std::string_view getAnalyticsName(SwipeDirection direction) {
    return direction == SwipeDirection::Left ? "Left" : "Right";
}

void promiseDatingShowNotification() {
    auto* popup =
        SmallGenericPopup::create(LocalizedText::createAndTranslate("Dating show"),
                                  LocalizedText::createAndTranslate("We will notify you when the Show starts!"),
                                  LocalizedText::createAndTranslate("OK"));
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    AnalyticsController::popupShown("DatingShowCard");
}

}  // namespace

void MatchMenu::swipeLeftClicked() {
    // Goes through the card, which has its own callbacks for each direction. While a card is
    // leaving it is still the top one, so without the second test a quick double press would swipe
    // it twice.
    if (MatchBaseCard* card = getTopCard(); card && !isCardLeaving_) card->swipeLeftClicked();
}

void MatchMenu::swipeRightClicked() {
    if (MatchBaseCard* card = getTopCard(); card && !isCardLeaving_) card->swipeRightClicked();
}

// What a swipe means

void MatchMenu::passNPC(MatchNPCCard& card) {
    playSwipeSound(SwipeDirection::Left);
    // Reads the side and the picture on show before the card leaves, because onTopCardGone()
    // resets it for its next NPC.
    MatchController::get().swipeLeft(*card.profile, card.isCardFront, card.pictureFileName);
    selectCard(SwipeDirection::Left);
}

void MatchMenu::likeNPC(MatchNPCCard& card) {
    playSwipeSound(SwipeDirection::Right);
    const bool asksToSwitch = MatchController::get().swipeRight(*card.profile, card.isCardFront, card.pictureFileName,
                                                                MatchCardLocation::Swiping);
    if (!asksToSwitch) return selectCard(SwipeDirection::Right);

    // The card waits for the player's answer, and leaves to the side that goes with it.
    card.restoreGlobalZOrder();
    card.animateCardReturn();
    // Only the acceptance is subscribed to here. The observer for the closed popup, which counts
    // as declining, was added when the screen came up.
    addObserver(kNotificationSwitchAccepted, &MatchMenu::npcSwitchAccepted);
}

void MatchMenu::npcSwitchAccepted() {
    removeObserver(kNotificationSwitchAccepted);
    selectCard(SwipeDirection::Right);
}

void MatchMenu::npcSwitchDeclined() {
    // Dropped so that an acceptance can no longer swipe some later card to the right.
    removeObserver(kNotificationSwitchAccepted);
    selectCard(SwipeDirection::Left);
}

void MatchMenu::swipeFanGiftsCard(SwipeDirection direction) {
    selectCard(direction);
    // This card comes after the last NPC of its batch, whose swipe has already counted the batch as over.
    AnalyticsController::fanGiftsCardSwiped(UIGameState::get().batchNumber - 1, getAnalyticsName(direction));
    if (direction == SwipeDirection::Right) {
        // Runs on the screen and not on the card: the card is removed after 0.325 s, before this
        // delay of 0.375 s is over.
        runAction(
            sequence(delay(kSpecialCardDelay), call([] { FanGiftsController::get().onFanGiftsCardSwipedRight(); })));
    }
    playSwipeSound(direction);
}

void MatchMenu::swipeDatingShowCard(SwipeDirection direction) {
    selectCard(direction);
    if (direction == SwipeDirection::Right) {
        runAction(sequence(delay(kSpecialCardDelay), call(promiseDatingShowNotification)));
    }
    // Set for both directions, and before onTopCardGone() deals again, so the next deal already
    // finds it.
    DatingShowUIState::get().announcementCardSwiped = true;
    playSwipeSound(direction);
    AnalyticsController::datingShowCardSwiped(UIGameState::get().batchNumber, getAnalyticsName(direction));
}

// Leaving the stack

void MatchMenu::selectCard(SwipeDirection direction) {
    // A second swipe or a late answer from the switch popup ends here while a card is leaving, or
    // when there is none.
    if (!getTopCard() || isCardLeaving_) return;
    isCardLeaving_ = true;
    UIGameState::get().topSpecialCardName.clear();
    unscheduleOrExitTutorial();
    animateOldCardLeaving(direction);
    // Stays off until onTopCardGone(), so that no finger can take hold of the stack while its top
    // card is still in flight.
    setTouchEnabledOnLayer(false);

    // The card behind reaches full size after 0.225 s, ahead of the 0.325 s that the leaving card
    // needs.
    if (MatchBaseCard* next = getBottomCard(); next && next->isVisible()) {
        next->runAction(easeIn(scaleTo(kMoveUpDuration, next->initialScale), kEaseRate));
    }
}

void MatchMenu::animateOldCardLeaving(SwipeDirection direction) {
    MatchBaseCard& card = *getTopCard();
    // Saved before the pivot moves, since onTopCardGone() has to put it back on a card that will
    // be used again.
    const Vec2 anchorPoint = card.getAnchorPoint();
    const float side = signOf(direction);
    const bool dragged = touchedCard_ != nullptr;
    card.setLocalZOrder(kLeavingZOrder);
    // For a side of 1 the pivot lies at 0.5 + 0.3 = 0.8 of the width, and for -1 at 0.2, both on
    // the lower edge.
    if (!dragged) changeAnchorPoint(card, {0.5f + side * kPivotFromMiddle, 0});

    // Mirrors the path: with a side of -1 the hop of 40 to the right becomes one of 40 to the
    // left. The height is the same for both sides.
    const auto sideways = [side](Vec2 way) { return Vec2(scaled(side * way.x), way.y); };
    // A dragged card keeps the tilt that the finger gave it. Its turn is null, an entry that
    // together() has to skip.
    Action* leave = together(dragged ? nullptr : rotateBy(kTipDuration, side * kTipAngle),
                             sequence(moveBy(kHopDuration, sideways(kHop)), moveBy(kFallDuration, sideways(kFall))),
                             sequence(delay(kLeaveDuration - kFadeOutDuration), fadeOut(kFadeOutDuration)));
    card.runAction(sequence(easeIn(leave, kEaseRate), call([this, anchorPoint] { onTopCardGone(anchorPoint); })));
    // After a button press the overlay appears in half the time, about 0.16 s, as no drag has come
    // before it.
    card.getOverlay(direction).runAction(easeIn(fadeIn(dragged ? kLeaveDuration : kLeaveDuration / 2), kEaseRate));
}

void MatchMenu::onTopCardGone(Vec2 anchorPoint) {
    MatchBaseCard& card = *getTopCard();
    // Undoes all that the drag and the flight changed. An NPC card is dealt again, and anything
    // left over would show on the next NPC.
    card.setAnchorPoint(anchorPoint);
    card.setPosition(card.initialPosition);
    card.setScale(card.initialScale);
    card.setRotation(0);
    card.setRotationY(0);
    card.setLocalZOrder(0);
    card.setOpacity(kOpaque);
    card.restoreGlobalZOrder();

    // Drops only the pointer. The node is still held by its parent, so the reference remains
    // usable until removeFromParent().
    visibleCards_.pop_front();
    touchedCard_ = nullptr;
    isCardLeaving_ = false;
    setTouchEnabledOnLayer(true);
    // NPC cards are hidden and kept for the next NPC, while a special card is taken out of the
    // scene for good.
    if (auto* npcCard = dynamic_cast<MatchNPCCard*>(&card)) {
        npcCard->resetNPCProfileMenu();
        npcCard->setVisible(false);
    } else {
        card.removeFromParent();
    }
    // The card behind moves up, so its slot has to become the first one. The other card takes the
    // second slot, ready for the next NPC. This comes before dealing, which relies on the slots
    // matching the stack.
    std::swap(npcCards_.front(), npcCards_.back());
    addVisibleCards(Highlight::NotAllowed);
}
