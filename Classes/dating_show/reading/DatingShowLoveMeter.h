#pragma once

#include "Base/layout/QELLayer.h"

/// A contestant's love meter, shown over the stage while an answer can move it.
class DatingShowLoveMeter : public QELLayer {
public:
    static DatingShowLoveMeter* create(int loveMeterId, int characterId);

    int characterId = 0;

    void animateShow();
    void animateHide();
    void animateLovePointsCollect(int points);
};
