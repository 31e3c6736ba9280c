#pragma once

#include "Base/layout/QELLayer.h"

struct MiniGameTabParameters;

/// The footer's mini-games tab: a banner for each running event and game.
class MiniGameMenu : public QELLayer {
public:
    /// `parameters` may be null.
    static MiniGameMenu* create(const MiniGameTabParameters* parameters);
};
