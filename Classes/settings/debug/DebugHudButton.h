#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/AutoManagedPtr.h"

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
    /// Steps aside while a popup that dims the game is on top, and while a menu that it opened is open, whose buttons
    /// it would cover where they reach its side of the screen.
    void update(float dt) override;

private:
    void openGenericDebugMenu();
    void openContextualDebugMenu();
    void show(QELLayer* menu);

    /// The last menu that it opened, until it leaves the screen.
    engine::AutoManagedPtr<QELLayer> opened_;
};
