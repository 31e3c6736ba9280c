#pragma once

#include "engine/core/Ref.h"

/// Now and then offers a match with an NPC who has a crush on the player.
class CrushController : public engine::Ref {
public:
    static CrushController& get();

    void importParameters();
    void checkRegularCrush();
};
