// The day's allowance of rewarded games, which starts again at local midnight, and the tab's badge.

#include <algorithm>
#include <cmath>

#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/memory/QRSMemoryGame.h"
#include "npcs/state/ActiveConversationsState.h"
#include "shell/state/UIGameState.h"

namespace {

constexpr std::string_view kNewDayJob = "memoryGameOnNewDayMidSession";
constexpr std::string_view kNotificationTabBadgeSeen = "miniGameTabNotificatorSeen";

// The helper works on whole seconds, so the fraction of the server time is cut off before the
// local time of day is taken.
int secondsSinceLocalMidnight(double time) {
    return secondsInDayFromTimestampLocal(static_cast<std::int64_t>(time));
}

}  // namespace

void MemoryGameController::onGameStarted() {
    checkDailyParameters();
}

// Reading enough chapters opens the game in the middle of a session. After that, finished
// conversations no longer trigger the daily check.
void MemoryGameController::onConversationFinished() {
    if (!enabled || unlocked) return;
    if (ActiveConversationsState::get().chaptersRead >= minChaptersRead) checkDailyParameters();
}

double MemoryGameController::getSecondsUntilNextRewardedGame() const {
    return getSecondsUntilNextRewardedGame(QRSTime::currentTimeServer());
}

// Gives the seconds to the next local midnight, or to the end of a running game if that is later,
// because the reset waits for it. At 23:59:30 with 50 seconds on the clock this is max(30, 50) =
// 50.
double MemoryGameController::getSecondsUntilNextRewardedGame(double serverTime) const {
    return std::max<double>(kSecondsPerDay - secondsSinceLocalMidnight(serverTime), timeLeft);
}

// Catches up on a midnight that passed between checks, unlocks the game once enough chapters are
// read, and books the next reset.
void MemoryGameController::checkDailyParameters() {
    if (!enabled) return;
    if (!unlocked && ActiveConversationsState::get().chaptersRead < minChaptersRead) return;
    // The job is booked again at the end with a fresh time, so the old booking has to go first.
    unscheduleThreadJob(kNewDayJob);

    MemoryGameState& state = MemoryGameState::get();
    const double now = QRSTime::currentTimeServer();
    const int sinceMidnight = secondsSinceLocalMidnight(now);
    // 0 means that no check was made before. Using now in its place keeps the first check from
    // looking like a return after a long absence.
    const double last = state.lastEnterTimestamp == 0 ? now : state.lastEnterTimestamp;
    // The last check was at or before today's local midnight, and no game is running.
    const bool reset = timeLeft <= 0 && now - sinceMidnight + kSecondsPerDay - last >= kSecondsPerDay;
    // With now 3600 seconds past midnight and the last check 100 seconds before midnight, the sum
    // is 86400 + 100 and the count resets. A last check at 00:10 gives 85800 and keeps it.
    if (reset) state.dailyRewardedGamesFinishedCount = 0;
    state.lastEnterTimestamp = now;
    QRSMemoryGame::get().memoryGameUpdateDailyParameters(now, reset);

    if (!unlocked) {
        unlocked = true;
        const bool badgedToday =
            checkIfSameDateLocal(static_cast<std::int64_t>(UIGameState::get().memoryNotificatorShownTimestamp),
                                 static_cast<std::int64_t>(now));
        if (!badgedToday && isRewardedGameAvailable()) setShowMiniGameNotificator(now);
    }
    scheduleNewDayJob(now + std::max<double>(kSecondsPerDay - sinceMidnight, timeLeft));
}

void MemoryGameController::scheduleNewDayJob(double at) {
    scheduleThreadJob(
        kNewDayJob, [this] { onNewDayMidSession(); }, at);
}

// Runs from the scheduled job and, if that met a running game, once more when the game ends.
// Dropping the observer first keeps later games from triggering another reset.
void MemoryGameController::onNewDayMidSession() {
    removeObserver(kNotificationMemoryGameEnded);
    if (timeLeft > 0) {
        // The reset waits for the running game, which still counts towards the old day.
        addObserver(kNotificationMemoryGameEnded, &MemoryGameController::onNewDayMidSession);
        return;
    }
    MemoryGameState& state = MemoryGameState::get();
    // endGame counts the game before it posts its notification, so a reset that waited wipes out
    // that game's count too.
    state.dailyRewardedGamesFinishedCount = 0;
    const double now = QRSTime::currentTimeServer();
    state.lastEnterTimestamp = now;
    QRSMemoryGame::get().memoryGameUpdateDailyParameters(now, true);
    setShowMiniGameNotificator(now);
    unscheduleThreadJob(kNewDayJob);
    scheduleNewDayJob(now + kSecondsPerDay);
    postNotification(kNotificationMemoryGameNewDayReset);
}

// Raises the badge until the tab reports it as seen. Without a game scene the footer is not
// refreshed, but the flag stays set. The timestamp tells checkDailyParameters that today's badge
// was already shown.
void MemoryGameController::setShowMiniGameNotificator(double time) {
    addObserver(kNotificationTabBadgeSeen, &MemoryGameController::onMiniGameTabNotificatorSeen);
    showNotificator = true;
    if (GameScene::exists()) MainMenuFooter::get().refreshMiniGameNotificator();
    UIGameState::get().memoryNotificatorShownTimestamp = time;
}

void MemoryGameController::onMiniGameTabNotificatorSeen() {
    removeObserver(kNotificationTabBadgeSeen);
    showNotificator = false;
}
