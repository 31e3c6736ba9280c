// The countdown of a running game, and its pauses while the app is away or the exit question is open.

#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/memory/QRSMemoryGame.h"
#include "minigames/memory/ui/MemoryGameMenuHeader.h"

namespace {

constexpr std::string_view kTimerCallback = "memoryGameUpdateTimeLeft";
constexpr double kTimerInterval = 0.2;

MemoryGameMenuHeader* memoryHeader() {
    return HudLayer::exists() ? HudHeader::get().tryGetHeaderMenu<MemoryGameMenuHeader>() : nullptr;
}

}  // namespace

void MemoryGameController::updateTimeLeft(float dt) {
    timeLeft -= dt;
    if (timeLeft <= 0) timeExpired();
}

void MemoryGameController::pauseGameTimer() {
    unscheduleCallback(kTimerCallback);
    if (MemoryGameMenuHeader* header = memoryHeader()) header->stopMiniGameTimer();
}

void MemoryGameController::resumeGameTimer() {
    scheduleCallbackForever(
        kTimerCallback, [this](float dt) { updateTimeLeft(dt); }, kTimerInterval);
    if (MemoryGameMenuHeader* header = memoryHeader()) header->startMiniGameTimer();
}

void MemoryGameController::pause() {
    if (!paused) pauseGameTimer();
    paused = true;
}

void MemoryGameController::storeTimeLeft() {
    MemoryGameState::get().timeLeftInCurrentGameInSeconds = timeLeft;
    QRSMemoryGame::get().memoryGameUpdateTimeLeft(timeLeft);
}

void MemoryGameController::onApplicationLostFocus() {
    if (timeLeft > 0) {
        pause();
        storeTimeLeft();
    }
    addObserver(kNotificationAppGainedFocus, &MemoryGameController::resumeGame);
}

void MemoryGameController::onEnterBackground() {
    if (timeLeft <= 0) return;
    pause();
    storeTimeLeft();
}

void MemoryGameController::resumeGame() {
    // Behind the open exit question the clock stays still; closing the question starts it again.
    if (!paused || exitPopupOpen) return;
    resumeGameTimer();
    paused = false;
    removeObserver(kNotificationAppGainedFocus);
}

void MemoryGameController::exitPopupOpened() {
    pause();
    exitPopupOpen = true;
}

void MemoryGameController::exitPopupClosed() {
    exitPopupOpen = false;
    if (timeLeft > 0) resumeGame();
}

void MemoryGameController::onEnterForeground(bool freshStart) {
    if (const double saved = MemoryGameState::get().timeLeftInCurrentGameInSeconds; saved > 0) timeLeft = saved;
    if (timeLeft > 0 && freshStart) {
        // The app was restarted during a game: it counts as lost, and shows nothing.
        gameFailed(/*showEndMenu=*/false, /*userExited=*/false);
    }
    if (timeLeft > 0 && !exitPopupOpen) resumeGame();
}
