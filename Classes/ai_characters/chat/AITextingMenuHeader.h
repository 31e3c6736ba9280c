#pragma once

#include "Base/layout/QELLayer.h"
#include "engine/core/Geometry.h"

class AICharactersProfile;

/// The centre of the HUD header in a chat with an AI character.
class AITextingMenuHeader : public QELLayer {
public:
    static AITextingMenuHeader* create(const AICharactersProfile* character, engine::Size size);
};
