#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The memory game's countdown in the HUD header.
class MemoryGameMenuHeader : public QELLayer {
public:
    static MemoryGameMenuHeader* create(engine::Size size);
};
