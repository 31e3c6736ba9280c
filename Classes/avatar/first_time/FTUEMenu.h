#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The frame in which the steps of the first-time flow slide by.
class FTUEMenu : public QELLayer {
public:
    static FTUEMenu* create();

    void addFTUEMenu(QELLayer* step);
    engine::Rect getFTUEScrollAreaRect() const;
};
