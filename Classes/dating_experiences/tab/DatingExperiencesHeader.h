#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The centre of the HUD header in the postcard gallery.
class DatingExperiencesHeader : public QELLayer {
public:
    static DatingExperiencesHeader* create(engine::Size size);
};
