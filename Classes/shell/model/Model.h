#pragma once

#include <string>

#include "engine/scene/Node.h"

class PlayerLook;
enum class CharacterGender;

/// A character on screen: a skeleton dressed in a look.
class Model : public engine::Node {
public:
    static std::string getGenderSkeletonName(CharacterGender gender);

    void setLook(const PlayerLook& look);
    CharacterGender getGender() const;

    /// The character: 1 for the player, else an NPC's or a story character's id.
    int objectId = 0;
    /// Where the conversation has put the model; 1 is the left side.
    int screenPosition = -1;
};
