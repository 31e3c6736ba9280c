/*
 * Runs the panel behind the cards, which counts down to the next NPC and offers more profiles for
 * gems or for a video. setNoMoreProfilesNode() brings it into line with the stack: with two cards
 * it is hidden, with one it lies behind without timer or offers, and with none it is shown in full
 * and starts the countdown. When the wait is over the countdown sends an event, and the screen's
 * reload answers it. A gift can shorten the wait: freeReductionClicked() uses it and lets both
 * numbers run to their new values before the countdown resumes.
 */
#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/events/ProgressEvents.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "matching/swipe/MatchMenu.h"
#include "platform/ads/AdController.h"
#include "platform/marketing/AdPlacements.h"
#include "shell/state/PlayerState.h"
#include "store/rewards/RewardType.h"

using namespace engine;

namespace {

constexpr std::string_view kCountdown = "updateNoMoreProfilesTimer";
// Also the longest time, in seconds, that the end of the wait can go unnoticed.
constexpr float kCountdownInterval = 0.2f;

constexpr float kFadeInDuration = 0.4f;
constexpr float kButtonMoveDuration = 0.33f;
constexpr float kBoardUnfoldDuration = 1;
constexpr float kBoardFoldDuration = 0.5f;
constexpr float kPanelFadeOutDuration = 0.6f;
constexpr int kOverCardsZOrder = 5;
// Separate tags let the growth be stopped and restarted while a fade that is under way is left to
// finish.
constexpr int kPanelScaleTag = 1;
constexpr int kPanelFadeTag = 2;

constexpr float kTimerGap = 5;
constexpr float kTimerPadding = 10;
constexpr float kCaptionGap = 9;
constexpr float kIconGap = 20;

constexpr float kGiftOvershoot = 0.13f;
constexpr float kGiftBounceDuration = 0.33f;
constexpr float kHintRest = 1.7f;
constexpr float kHintSwell = 1.14f;
constexpr float kHintSwellDuration = 0.23f;
constexpr float kCountSwell = 1.17f;
constexpr float kCountSwellDuration = 0.13f;
constexpr float kCountDuration = 0.5f;

// The count held for this reward type is itself the number of minutes, so a count of 30 means half
// an hour.
int getGiftMinutes() {
    return PlayerState::get().getGiftCountByType(RewardType::ReduceTime);
}

LocalizedText describeGift(int minutes) {
    return LocalizedText::createFromInteger(minutes, "-", "m");
}

double getSecondsToWait() {
    // An NPC that is overdue would give a negative time, which the clock must not show.
    return std::max(MatchController::get().getTimeForNextNPC(), 0.0);
}

void fadeInIfHidden(Node& node) {
    // A node already in view is left alone, so that a refresh does not make it blink.
    if (node.isVisible()) return;
    node.setOpacity(0);
    node.runAction(fadeIn(kFadeInDuration));
}

/// The node swells while a number runs from one value to another.
void reduceTimerAnimation(Node& node, double from, double to, std::function<void(int)> show, QELLayer::Callback done) {
    // Takes the present scale as the one to return to, so the node has to be at rest when this
    // starts.
    const float scale = node.getScale();
    // Cuts off the fraction, so 12.9 shows as 12.
    const auto showWhole = [show = std::move(show)](double value) { show(static_cast<int>(value)); };
    // `done` runs once the number has arrived, after 0.13 + 0.5 = 0.63 s, and before the node
    // shrinks back.
    node.runAction(sequence(scaleTo(kCountSwellDuration, scale * kCountSwell),
                            TweenWithFunction::create(kCountDuration, from, to, showWhole), call(std::move(done)),
                            scaleTo(kCountSwellDuration, scale)));
}

}  // namespace

bool MatchMenu::canMoreProfilesButtonBeShown() {
    const MatchController& controller = MatchController::get();
    // A price or a number of 0 means that there is nothing to sell, even if the button is allowed.
    return controller.canShowExtraNpcsButton() && controller.gemPriceForNewProfiles > 0 &&
           controller.numberOfProfilesForGems > 0;
}

bool MatchMenu::canFreeProfileButtonBeShown() {
    return MatchController::get().canShowExtraNpcsButton() && AdController::get().isRewardedVideoAvailableNoMoreNPC();
}

void MatchMenu::hideNoMoreProfilesNode() {
    // Passing true hides the timer, the board and both buttons, whatever the stack holds.
    updateMoreProfilesVisibilities(/*hasCards=*/true);
}

void MatchMenu::setNoMoreProfilesNode(float moveDuration) {
    const bool hasCards = !visibleCards_.empty();
    // Stopped on every call and started again only at the end, with an empty stack, so it does not
    // run on behind a card.
    unschedule(kCountdown);
    updateNoProfilesMenuTouches(!hasCards);

    Node& panel = node("noMoreProfilesNode");
    panel.stopActionByTag(kPanelScaleTag);
    // The stack holds two, so the panel is already in place behind the last card when that one
    // leaves.
    panel.setVisible(visibleCards_.size() < kStackSize);
    if (!panel.isVisible()) {
        hideNoMoreProfilesNode();
        // Needs its own line, because hideNoMoreProfilesNode() does not cover the gift.
        node("reduceTimeNode").setVisible(false);
        return;
    }

    if (!hasCards) panel.runAction(easeIn(scaleTo(kMoveUpDuration, panelScale_), 2), kPanelScaleTag);
    // Has to come before the visibilities are updated: it fades or unfolds only parts that are
    // still hidden, and would find nothing to do afterwards.
    animateMoreProfilesButtons(moveDuration);
    // If the last offer has just gone, the board folds up first, and the end of that animation
    // updates the visibilities instead.
    if (shouldAnimateHideNoMatchBoard(hasCards)) {
        animateHideNoMatchBoard();
    } else {
        updateMoreProfilesVisibilities(hasCards);
    }
    setReduceTimeNodeAppearance(hasCards);
    centerNoMoreProfilesNodes();

    if (hasCards) return;
    startCountdown();
    // The header depends on the stack being empty, and then shows the gems that an offer may cost.
    setHeaderState();
}

void MatchMenu::updateNoProfilesMenuTouches(bool enabled) {
    node<Menu>("menu").setEnabled(enabled);
    node<MenuItem>("buyProfileButton").setEnabled(enabled);
    node<MenuItem>("getFreeProfileButton").setEnabled(enabled);
}

void MatchMenu::updateMoreProfilesVisibilities(bool hasCards) {
    const bool offersVideo = !hasCards && canFreeProfileButtonBeShown();
    const bool offersPurchase = !hasCards && canMoreProfilesButtonBeShown();
    node("timerNode").setVisible(!hasCards);
    node("noMatchBoard").setVisible(offersVideo || offersPurchase);
    node("getFreeProfileButton").setVisible(offersVideo);
    node("buyProfileButton").setVisible(offersPurchase);
}

// The board of extra profiles

void MatchMenu::animateMoreProfilesButtons(float moveDuration) {
    using enum VerticalAlignment;
    const bool canBuy = canMoreProfilesButtonBeShown();
    const bool canWatch = canFreeProfileButtonBeShown();
    AnimationController::alignNodeVertically(node("noMatchLabelNode"), canBuy || canWatch ? Center : Bottom);
    if (!canBuy && !canWatch) return;

    const auto bringIn = [&](Node& button, VerticalAlignment besideTheOther) {
        // Two offers share the board, the video at the top and the purchase at the bottom. One
        // alone goes to the centre.
        AnimationController::alignNodeVertically(button, canBuy && canWatch ? besideTheOther : Center, moveDuration);
        fadeInIfHidden(button);
    };
    if (canWatch) bringIn(node("getFreeProfileButton"), Top);
    if (canBuy) {
        const MatchController& controller = MatchController::get();
        setLabel("buyProfilePriceLabel", LocalizedText::createFromInteger(controller.gemPriceForNewProfiles));
        setLabel("buyProfileNumber", LocalizedText::createFromInteger(controller.numberOfProfilesForGems));
        bringIn(node("buyProfileButton"), Bottom);
    }

    fadeInIfHidden(node("timerNode"));
    if (Node& board = node("noMatchBoard"); !board.isVisible()) {
        // A fold that is still running would pull the height back towards 0 against the unfolding.
        board.stopAllActions();
        board.setScaleY(0);
        board.runAction(easeExponentialOut(scaleTo(kBoardUnfoldDuration, ipadRetinaScaleFactor)));
    }
}

bool MatchMenu::shouldAnimateHideNoMatchBoard(bool hasCards) const {
    const bool hasOffer = !hasCards && (canMoreProfilesButtonBeShown() || canFreeProfileButtonBeShown());
    // True when nothing is on offer any more but the board is still up. Having a card in the stack
    // counts as no offer.
    return !hasOffer && node("noMatchBoard").isVisible();
}

void MatchMenu::animateHideNoMatchBoard() {
    Node& panel = node("noMoreProfilesNode");
    // One fade at a time. A second would record the raised order of 5 as the one to go back to,
    // and leave the panel over the cards.
    if (panel.getActionByTag(kPanelFadeTag)) return;
    const auto finish = [this, &panel, zOrder = panel.getLocalZOrder()] {
        panel.setLocalZOrder(zOrder);
        panel.setOpacity(kOpaque);
        // Looks at the stack again, since cards may have been dealt during the 0.6 s of the fade.
        updateMoreProfilesVisibilities(!visibleCards_.empty());
        setTouchEnabledOnScreen(true);
    };
    panel.setLocalZOrder(kOverCardsZOrder);
    setTouchEnabledOnScreen(false);
    panel.runAction(sequence(fadeOut(kPanelFadeOutDuration), call(finish)), kPanelFadeTag);

    Node& board = node("noMatchBoard");
    board.stopAllActions();
    // Starts from full height, even if an unfolding was cut short just above.
    board.setScaleY(ipadRetinaScaleFactor);
    // Takes 0.5 s against the 0.6 s of the panel's fade, so the board is flat before it is hidden.
    board.runAction(easeExponentialIn(scaleTo(kBoardFoldDuration, ipadRetinaScaleFactor, 0)));
}

void MatchMenu::centerNoMoreProfilesNodes() {
    const auto pair = [this](std::string_view holder, std::string_view first, std::string_view second, float gap) {
        node(second).setPositionX(scaled(gap));
        centerTwoNodes(node(holder), node(first), node(second), 0);
    };

    Node& timer = node("timerNode");
    Label& caption = node<Label>("newProfilesLabel");
    // The caption gets what the clock leaves over: in a timer 300 wide with a clock of 90, that is
    // 300 - 90 - 10 = 200. A wider caption is held to that width, and a narrower one keeps its
    // own.
    const float room = timer.getContentSize().width - node("timerLabel").getContentSize().width - kTimerPadding;
    if (caption.getContentSize().width > room) caption.setDimensions(room, caption.getContentSize().height);
    pair("timerNode", "newProfilesLabel", "timerLabel", kTimerGap);
    setContentWidth(timer, timer.getBoundingBox().size.width + kTimerPadding);

    // The inner holder is laid out before the pair that contains it, because the outer call places
    // that holder as a whole. The purchase button below follows the same order.
    pair("getFreeProfileLabelHolder", "getFreeProfileNumber", "getFreeProfileLabel", kCaptionGap);
    pair("getFreeProfileHolder", "getFreeProfileLabelHolder", "getFreeProfileIcon", kIconGap);
    pair("buyProfileLabelHolder", "buyProfileNumber", "buyProfileLabel", kCaptionGap);
    pair("buyProfileHolder", "buyProfileLabelHolder", "priceNode", kIconGap);
}

void MatchMenu::onRewardedVideoAvailabilityChanged() {
    // Availability changes an offer only when no card is left. The panel is already in view then,
    // so the buttons glide to their new places for 0.33 s.
    if (visibleCards_.empty() && !MatchState::get().firstBatch) setNoMoreProfilesNode(kButtonMoveDuration);
}

void MatchMenu::getFreeProfileClicked() {
    AdController::get().showRewardedVideo(RewardVideoPlacement::NoMoreNpcMenu);
}

void MatchMenu::buyProfilesClicked() {
    MatchController::get().buyProfiles();
}

// The countdown

void MatchMenu::startCountdown() {
    schedule(kCountdown, kCountdownInterval, [this] { updateNoMoreProfilesTimer(); });
    // Fills in the label at once, as the first tick is 0.2 s away.
    updateNoMoreProfilesTimer();
}

void MatchMenu::updateNoMoreProfilesTimer() {
    const double wait = getSecondsToWait();
    setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(wait));
    if (wait > 0 || isReloadingOnTimer_ || MatchState::get().firstBatch) return;

    // The event makes the screen reload, and a reload that deals nobody can lead back here through
    // startCountdown(). The flag ends that loop, and the next tick tries again.
    isReloadingOnTimer_ = true;
    sendEventNotification(kNewNPCAppearedInBatch);
    isReloadingOnTimer_ = false;
}

// The gift that shortens it

void MatchMenu::setReduceTimeNodeAppearance(bool hasCards) {
    Node& gift = node("reduceTimeNode");
    const bool wasShown = gift.isVisible();
    gift.setVisible(!hasCards && PlayerState::get().isGiftByTypeAvailable(RewardType::ReduceTime));
    if (!gift.isVisible()) return;

    // Only a gift that was hidden bounces in, so a refresh does not replay it. The scale is put
    // back first, in case an earlier animation left another one.
    if (!wasShown) {
        gift.stopAllActions();
        gift.setScale(giftScale_);
        AnimationController::animateAppearWithBounce(gift, kGiftOvershoot, kGiftBounceDuration);
    }
    setLabel("timeAmountLabel", describeGift(getGiftMinutes()));

    Node& hint = node("tapToApplyLabel");
    hint.setVisible(true);
    // The pulse repeats for ever, every 1.7 + 0.23 + 0.23 = 2.16 s, so a second one must not be
    // added on top.
    if (hint.getNumberOfRunningActions() > 0) return;
    hint.setScale(hintScale_);
    hint.runAction(repeatForever(sequence(delay(kHintRest), scaleTo(kHintSwellDuration, hintScale_ * kHintSwell),
                                          scaleTo(kHintSwellDuration, hintScale_))));
}

void MatchMenu::freeReductionClicked() {
    // Both values are read before the gift is used, because the animation needs the old ones to
    // start from. If the wait falls from 3600 s to 1800 s, the clock runs through that range in
    // 0.5 s.
    const int minutesBefore = getGiftMinutes();
    const double waitBefore = getSecondsToWait();
    MatchController::get().useTimeReductionGift();

    reduceTimerAnimation(
        node("timeAmountLabel"), minutesBefore, getGiftMinutes(),
        [this](int minutes) { setLabel("timeAmountLabel", describeGift(minutes)); },
        [this] {
            // The gift leaves only after its number has run down.
            AnimationController::animateDisappearWithBounce(node("reduceTimeNode"), kGiftOvershoot,
                                                            kGiftBounceDuration);
        });

    Node& clock = node("timerLabel");
    // A tick would write the real time into the same label in the middle of the run.
    // startCountdown() takes over again when the run is done.
    unschedule(kCountdown);
    reduceTimerAnimation(
        clock, waitBefore, getSecondsToWait(),
        [this](int seconds) { setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(seconds)); },
        [this] { startCountdown(); });
    AnimationController::animateParticles(clock, "status_star_burst.plist", /*removeWhenFinished=*/true, 0,
                                          ParticleSystem::PositionType::Free);

    node("tapToApplyLabel").setVisible(false);
    // Ends the endless pulse, so that setReduceTimeNodeAppearance() can start a new one with the
    // next gift.
    node("tapToApplyLabel").stopAllActions();
    setTouchEnabledOnLayer(false);
    // Comes to 0.63 s, the moment when both numbers have arrived. Until then the gift cannot be
    // tapped a second time.
    runAction(sequence(delay(kCountSwellDuration + kCountDuration), call([this] { setTouchEnabledOnLayer(true); })));
}
