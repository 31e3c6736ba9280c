#pragma once

#include "Base/layout/QELLayer.h"

/// The icon of the AI tab while another tab is selected: a speech bubble that swells and wobbles while its three lines
/// are wiped and flash, every two seconds, to draw the player to the tab instead of wearing a badge.
class AIDeselectedTabBarIcon : public QELLayer {
public:
    static AIDeselectedTabBarIcon* create();
    bool init();

    /// Starts the animation, after a second when `delayed`; or stops it, and unless `delayed` puts it to rest.
    void updateAnimation(bool animate, bool delayed);

private:
    void animateOnce();

    // The resting scales of the layout's nodes.
    float bubbleScale_ = 1;
    float topLineScale_ = 1;
    float middleLineScale_ = 1;
    float bottomLineScale_ = 1;
};
