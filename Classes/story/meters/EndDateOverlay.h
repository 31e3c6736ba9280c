#pragma once

#include "Base/layout/QELLayer.h"

/// Darkens the scene for two seconds when a date ends, then calls back.
///
/// The callback may hold the date's scene, whose child the overlay is: an overlay cleaned up before its time (the game
/// reloads or quits) lets it go, or the two would keep each other for good.
class EndDateOverlay : public QELLayer {
public:
    static EndDateOverlay* create(Callback callback);
    bool init(Callback callback);

    void onEnter() override;
    void cleanup() override;

private:
    Callback callback_;
};
