/*
 * Shows one of two states, play or limit reached, from what the controller says about the day's
 * rewarded games. The end of a game redraws the state at once, while a new day animates from the
 * countdown to the play button if the countdown is showing. Because that animation changes scales
 * and opacity, the original scales are kept from init and put back on the next redraw. Taps go to
 * the controller, except on the disabled button, which opens a popup.
 */
#include "minigames/memory/ui/MemoryGameBanner.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/tab/MiniGameBanner.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/SmallGenericPopup.h"

using namespace engine;

namespace {

/// The new day's transition, in frames of a 29 fps animation.
constexpr float kTimerFade = 6.f / 29;
// About 0.24 seconds. The disabled button shrinks in one step, while the play button takes two,
// one to overshoot and one to settle.
constexpr float kButtonStep = 7.f / 29;

}  // namespace

MemoryGameBanner* MemoryGameBanner::create(bool big) {
    return createObjectFunction<MemoryGameBanner>(big);
}

bool MemoryGameBanner::init(bool big) {
    if (!initMiniGameBanner(*this, "MemoryGameBanner", big)) return false;
    acceptTouches = false;
    addObserver(kNotificationMemoryGameEnded, &MemoryGameBanner::refreshButtonAndTimerAppearance);
    addObserver(kNotificationMemoryGameNewDayReset, &MemoryGameBanner::onNewDayReset);
    // Both scales are read before the first setAppearance, which already applies them. Read after
    // an animation, they could be 0.
    playButtonScale = node("playButton").getScale();
    disabledPlayButtonScale = node("disabledPlayButton").getScale();
    setAppearance();
    return true;
}

Handler MemoryGameBanner::getHandleForSelector(std::string_view name) {
    return select(name, {{"playButtonClicked", &MemoryGameBanner::playClicked},
                         {"practiceClicked", &MemoryGameBanner::practiceClicked},
                         {"infoClicked", &MemoryGameBanner::infoClicked},
                         {"disabledPlayClicked", &MemoryGameBanner::disabledPlayClicked}});
}

void MemoryGameBanner::setAppearance() {
    applyState(MemoryGameController::get().isRewardedGameAvailable());
}

// Runs when a game has ended. endGame counts the game before it notifies, so the numbers drawn
// here include it.
void MemoryGameBanner::refreshButtonAndTimerAppearance() {
    setAppearance();
}

void MemoryGameBanner::applyState(bool available) {
    const MemoryGameController& controller = MemoryGameController::get();
    const int limit = controller.getMaxRewardedGamesPerDay();
    node("playMenu").setVisible(available);
    // animateToPlay starts the play button disabled and at scale 0, so a visible button gets its
    // full size and its touch back here.
    if (available) {
        auto& play = node<MenuItem>("playButton");
        play.setScale(playButtonScale);
        play.setEnabled(true);
    }
    Node& disabled = node("disabledPlayButton");
    disabled.setVisible(!available);
    // The last new-day animation left this button faded out and shrunk to 0. Making it visible
    // would not be enough.
    if (!available) {
        disabled.setScale(disabledPlayButtonScale);
        disabled.setOpacity(255);
    }
    const std::string limitText = std::to_string(limit);
    setLabel("gameNumberLabel", std::to_string(controller.getDailyRewardedGamesFinishedCount()) + "/" + limitText);
    // The limit stands on both sides, such as "3/3", without reading the finished count.
    setLabel("disabledGameNumberLabel", limitText + "/" + limitText);
    Node& timer = node("timerNode");
    timer.setVisible(!available);
    if (available) return stopCountdown();
    timer.setOpacity(255);
    startCountdown();
}

void MemoryGameBanner::startCountdown() {
    // The timer is given a function, not a fixed number, so the remaining time can be worked out
    // afresh from server time and any running game.
    AnimationController::scheduleTimer(node<Label>("timerLabel"),
                                       [] { return MemoryGameController::get().getSecondsUntilNextRewardedGame(); });
}

void MemoryGameBanner::stopCountdown() {
    node("timerLabel").unschedule(AnimationController::kTimerKey);
}

// A visible timer means that the limit was reached, so there is a change worth animating.
// Otherwise the play button is already there and only the count needs redrawing.
void MemoryGameBanner::onNewDayReset() {
    if (node("timerNode").isVisible()) return animateToPlay();
    setAppearance();
}

// Fades out the timer and the disabled button while the play button grows in. The countdown stops
// first, or its next update could overwrite the zero written to the clock.
void MemoryGameBanner::animateToPlay() {
    stopCountdown();
    setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(0));
    Node& timer = node("timerNode");
    timer.runAction(sequence(fadeOut(kTimerFade), hide()));
    Node& disabled = node("disabledPlayButton");
    disabled.runAction(sequence(together(fadeOut(kButtonStep), scaleTo(kButtonStep, 0)), hide()));
    // The new day starts with no game finished, so a limit of 3 reads "0/3".
    setLabel("gameNumberLabel",
             LocalizedText::createFromInteger(MemoryGameController::get().getMaxRewardedGamesPerDay(), "0/"));
    node("playMenu").setVisible(true);
    auto& play = node<MenuItem>("playButton");
    // The button takes no taps until it has grown to its full size. The last action of the
    // sequence enables it again.
    play.setEnabled(false);
    play.setScale(0);
    play.runAction(sequence(scaleTo(kButtonStep, 1.1f * playButtonScale), scaleTo(kButtonStep, playButtonScale),
                            call([&play] { play.setEnabled(true); })));
}

void MemoryGameBanner::playClicked() {
    MemoryGameController::get().playGameClicked(/*practice=*/false);
}

void MemoryGameBanner::practiceClicked() {
    MemoryGameController::get().playGameClicked(/*practice=*/true);
}

void MemoryGameBanner::infoClicked() {
    MemoryGameController::get().openInfoMenu();
    AnalyticsController::menuOpened("VizudurAvaraInfo", "", "");
}

// The disabled button explains the limit, and offers practice in place of play.
void MemoryGameBanner::disabledPlayClicked() {
    // Practice stays open at the limit because practice games are not added to the day's count.
    auto* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Daily Limit Reached"),
        LocalizedText::createAndTranslate("You completed today’s challenge! Continue practicing until tomorrow!"),
        LocalizedText::createAndTranslate("PRACTICE"),
        [] { MemoryGameController::get().playGameClicked(/*practice=*/true); }, LocalizedText::createEmpty(), {});
    popup->ignoreOutsideTouch = true;
    popup->implodeOnDisappear = false;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
}
