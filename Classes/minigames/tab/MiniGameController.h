#pragma once

#include <vector>

#include "engine/core/Ref.h"

class QELLayer;

/// Says whether the footer offers the mini-games tab, and which banners the tab stacks: one for each running event or
/// game, in the order dating show, custom date, fan gifts, memory game. It keeps no state of its own.
class MiniGameController : public engine::Ref {
public:
    static MiniGameController& get();

    /// True while any of the four wants its banner. All four are asked every time.
    bool isMiniGameTabActive() const;
    /// New banners, top first. The only banner is made big.
    std::vector<QELLayer*> getActiveBanners() const;
    bool shouldForceOpenMiniGameTab() const;
};
