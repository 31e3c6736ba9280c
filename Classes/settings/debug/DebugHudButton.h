#pragma once

#include "Base/layout/QELLayer.h"

/// The developers' small button over the HUD, with two entries: the debug menu of the whole game, and that of the
/// screen on top. Nothing in the game creates it: a developer build or a test adds it, with the flag block.
class DebugHudButton : public QELLayer {
public:
    static DebugHudButton* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;

private:
    void openGenericDebugMenu();
    void openContextualDebugMenu();
};
