#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The memory game's part of the HUD header while the board is open: the game counter ("2/3", or "PRACTICE") and the
/// countdown, a ring that runs down with the seconds beside it.
class MemoryGameMenuHeader : public QELLayer {
public:
    static MemoryGameMenuHeader* create(engine::Size size);
    bool init(engine::Size size);

    /// Shows the counter (hidden when empty) and a full ring for the next game.
    void resetMiniGameTimer(const LocalizedText& counter);
    /// Runs the ring down over the seconds left, and the label with it.
    void startMiniGameTimer();
    /// Stops both where they are.
    void stopMiniGameTimer();
    /// Whole seconds, halves away from zero.
    void setMiniGameCountdownLabel(double seconds);

    bool onTouchBegan(const engine::Touch& touch) override { return isTouchWithinNode(touch, rootNode()); }

private:
    void updateLabel();

    bool clockTicking = false;
};
