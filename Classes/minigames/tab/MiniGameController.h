#pragma once

#include "engine/core/Ref.h"

/// Decides whether the footer offers the mini-games tab.
class MiniGameController : public engine::Ref {
public:
    static MiniGameController& get();

    /// True while any event or mini-game has a banner for the tab.
    bool isMiniGameTabActive() const;
    bool shouldForceOpenMiniGameTab() const;
};
