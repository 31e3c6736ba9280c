/*
 * Passes touches on the swipe screen to the top card, grows the card behind it during a drag and
 * times the swipe hint. touchedCard_ holds the card until the touch ends or is cancelled, and no
 * hint is timed while it is set. A new touch stops the timer or closes an open hint, and letting
 * go starts the idle time again.
 */
#include <algorithm>
#include <cmath>

#include "Base/content/Parameters.h"
#include "engine/scene/MenuItem.h"
#include "matching/cards/MatchBaseCard.h"
#include "matching/swipe/MatchMenu.h"
#include "matching/swipe/MatchTutorialMenu.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

/// How far the top card is dragged, in its widths, by the time the one behind has grown to full size.
constexpr float kRevealDistance = 2.f / 3;

constexpr std::string_view kTutorialTimer = "triggerTutorial";
constexpr int kTutorialTag = 10;
constexpr int kTutorialZOrder = 10;

}  // namespace

bool MatchMenu::onTouchBegan(const Touch& touch) {
    if (MatchBaseCard* card = getTopCard(); card && card->onTouchBegan(touch)) touchedCard_ = card;
    // Comes after touchedCard_ is set, because this call ends in scheduleTutorial, which does
    // nothing while a card is held.
    unscheduleOrExitTutorial();
    return true;
}

void MatchMenu::onTouchMoved(const Touch& touch) {
    if (!touchedCard_) return;
    touchedCard_->onTouchMoved(touch);
    if (MatchBaseCard* next = getBottomCard(); next && touchedCard_ && touchedCard_->isDragging) {
        // The offset is in card widths, so a drag of 1/3 to either side gives 0.5, halfway between
        // kBottomCardScale and 1. Beyond 2/3, min holds it at 1.
        const float revealed = std::min(std::abs(touchedCard_->getDragOffset()) / kRevealDistance, 1.f);
        next->setScale(std::lerp(kBottomCardScale, 1.f, revealed) * next->initialScale);
    }
}

void MatchMenu::onTouchEnded(const Touch& touch) {
    if (touchedCard_) touchedCard_->onTouchEnded(touch);
    // Cleared first, or isTouchActive would keep scheduleTutorial from starting the timer.
    touchedCard_ = nullptr;
    scheduleTutorial();
}

void MatchMenu::onTouchCancelled(const Touch& touch) {
    if (touchedCard_ && !isCardLeaving_) touchedCard_->onTouchCancelled(touch);
    touchedCard_ = nullptr;
    scheduleTutorial();
}

void MatchMenu::resetSelectedCard() {
    MatchBaseCard* card = getTopCard();
    if (!card) return;
    card->restoreGlobalZOrder();
    if (Node* shadow = card->findNode("shadow_selected")) shadow->setOpacity(0);
}

// The hint for a player who does nothing

bool MatchMenu::isTouchActive() const {
    return touchedCard_ || node<MenuItem>("swipeLeftBtn").isSelected() || node<MenuItem>("swipeRightBtn").isSelected();
}

bool MatchMenu::canShowTutorial() const {
    return getTopCard() && getTopCard()->isCardFront && !tutorialShown_ && isMatchScreenInFront();
}

void MatchMenu::scheduleTutorial() {
    if (!canShowTutorial() || !SessionState::get().welcomeBundleCollected || isTouchActive()) return;
    const float idleTime = floatForKey(Parameters::get().getParameters(), "matchingTutorialDelay");
    scheduleOnce(kTutorialTimer, idleTime, [this] { triggerTutorial(); });
}

void MatchMenu::triggerTutorial() {
    // Checked again, since the card or the screen in front may have changed during the wait.
    MatchTutorialMenu* tutorial = canShowTutorial() ? MatchTutorialMenu::create() : nullptr;
    if (!tutorial) return;
    tutorial->node("displayNode").setScale(node("matchCards").getScale());
    rootNode().addChild(tutorial, kTutorialZOrder, kTutorialTag);
    tutorialShown_ = true;
}

void MatchMenu::unscheduleOrExitTutorial() {
    unschedule(kTutorialTimer);
    if (auto* tutorial = rootNode().getChildByTag<MatchTutorialMenu>(kTutorialTag)) tutorial->exitMenu();
    // canShowTutorial refuses while this is set, so it is cleared before the timer is started
    // again.
    tutorialShown_ = false;
    scheduleTutorial();
}
