#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The centre of the HUD header in the postcard gallery: how many postcards of all the experiences are collected.
class DatingExperiencesHeader : public QELLayer {
public:
    static DatingExperiencesHeader* create(engine::Size size);
    bool init(engine::Size size);

    /// Keeps the touches on the strip from what lies beneath.
    bool onTouchBegan(const engine::Touch& touch) override;
};
