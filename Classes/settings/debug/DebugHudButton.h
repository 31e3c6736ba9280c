#pragma once

#include "Base/layout/QELLayer.h"

/// The developers' small button over the HUD, with two entries: the debug menu of the whole game, and that of the
/// screen on top. Nothing in the game creates it: a developer build or a test adds it, with the flag block.
class DebugHudButton : public QELLayer {
public:
    /// The global depth of the menus that it opens, and of the button where a build puts it: in front of every
    /// screen, those that raise themselves above the HUD too, so that the menu of a screen is never hidden under it.
    static constexpr float kGlobalZOrder = 1000;

    static DebugHudButton* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    /// Steps aside while a popup that dims the game is on top, whose buttons it would cover where they reach its
    /// corner of the screen.
    void update(float dt) override;

private:
    void openGenericDebugMenu();
    void openContextualDebugMenu();
    static void show(QELLayer* menu);
};
