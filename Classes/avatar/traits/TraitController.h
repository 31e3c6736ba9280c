#pragma once

#include "engine/core/Ref.h"

/// Awards traits, and tells which of an NPC's the player still lacks.
class TraitController : public engine::Ref {
public:
    static TraitController& get();
};
