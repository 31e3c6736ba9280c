#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

class NPCState;

/// The centre of the HUD header in a text thread: the NPC's picture, name and status.
class TextingMenuHeader : public QELLayer {
public:
    static TextingMenuHeader* create(NPCState* npc, engine::Size size);
    static float getAvatarCenterOffsetFromTop();
};
