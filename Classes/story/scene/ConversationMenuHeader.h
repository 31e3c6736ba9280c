#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

/// The centre of the HUD header while a staged scene is read.
class ConversationMenuHeader : public QELLayer {
public:
    static ConversationMenuHeader* create(engine::Size size);
};
