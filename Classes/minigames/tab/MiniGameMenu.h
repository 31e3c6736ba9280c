#pragma once

#include "Base/layout/QELLayer.h"

struct MiniGameTabParameters;

/// The footer's mini-games tab: a banner for each running event and game.
class MiniGameMenu : public QELLayer {
public:
    /// `parameters` may be null.
    static MiniGameMenu* create(const MiniGameTabParameters* parameters);

    /// Shows that the custom-date event is over, at once or once the tab's game has ended. False when it does not.
    bool showDreamDateExpiredPopup();
};
