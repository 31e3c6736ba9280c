/*
 * Turns each call into one request with named values and passes it to QRSManager. Three of the
 * methods build their values here, while the report of a finished game arrives complete from the
 * controller and is moved on as it is.
 */
#include "minigames/memory/QRSMemoryGame.h"

#include "Base/server/QRSManager.h"

void QRSMemoryGame::memoryGameStarted(double time, double timeLeft, bool practice) {
    QRSManager::get().sendRequest(
        RequestType::MemoryGameStarted,
        {{"currentTimestamp", time}, {"inPracticeMode", practice}, {"timeLeftInCurrentGameInSeconds", timeLeft}});
}

void QRSMemoryGame::memoryGameEnded(engine::ValueMap report) {
    QRSManager::get().sendRequest(RequestType::MemoryGameEnded, std::move(report));
}

// The caller decides whether the day starts again; the flag only passes that decision on.
void QRSMemoryGame::memoryGameUpdateDailyParameters(double time, bool reset) {
    QRSManager::get().sendRequest(RequestType::MemoryGameUpdateDailyParameters,
                                  {{"timestamp", time}, {"shouldReset", reset}});
}

void QRSMemoryGame::memoryGameUpdateTimeLeft(double timeLeft) {
    QRSManager::get().sendRequest(RequestType::MemoryGameUpdateTimeLeft,
                                  {{"timeLeftInCurrentGameInSeconds", timeLeft}});
}
