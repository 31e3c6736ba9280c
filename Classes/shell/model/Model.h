#pragma once

#include <string>

#include "Base/scene/LevelObject.h"
#include "engine/scene/Node.h"

class PlayerLook;
enum class CharacterGender;

/// A character on screen: a skeleton dressed in a look. Its `objectId` is the character's: 1 for the player, else an
/// NPC's or a story character's id.
class Model : public engine::Node, public LevelObject {
public:
    static std::string getGenderSkeletonName(CharacterGender gender);

    void setLook(const PlayerLook& look);
    CharacterGender getGender() const;
    void setFlippedX(bool flipped);

    /// Where the conversation has put the model; 1 is the left side.
    int screenPosition = -1;
};
