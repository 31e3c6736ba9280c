#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// Tells the server about memory games, so that it can keep the saved `MemoryGameState`. No reply is awaited.
class QRSMemoryGame : public engine::Ref {
public:
    static QRSMemoryGame& get();

    void memoryGameStarted(double time, double timeLeft, bool practice);
    /// The report as the controller builds it: the result, the pairs found and what was paid.
    void memoryGameEnded(engine::ValueMap report);
    void memoryGameUpdateDailyParameters(double time, bool reset);
    void memoryGameUpdateTimeLeft(double timeLeft);
};
