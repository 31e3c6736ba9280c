#pragma once

/// Which way a released drag turns a carousel of one item per screen: -1 back to the previous item when it moved
/// right, +1 on to the next when it moved left, and 0, snapping back, unless it covered more than half the window.
inline int carouselSwipeDirection(float dragX, float windowWidth) {
    if (dragX > windowWidth / 2) return -1;
    if (dragX < -windowWidth / 2) return 1;
    return 0;
}
