#pragma once

#include "Base/values/ValueAccessors.h"
#include "npcs/records/NPCProfile.h"

/// An NPC whose replies come from the AI service instead of a story file. One with an equivalent story NPC is a
/// legacy character, and becomes available once that NPC's story is done; one without is a new character.
class AICharactersProfile : public NPCProfile {
public:
    explicit AICharactersProfile(const engine::ValueMap& record)
        : NPCProfile(record),
          inworldCharacterId(stringForKey(record, "inworldCharacterId")),
          firstMessage(stringForKey(record, "firstMessage")),
          equivalentNpcId(intForKey(record, "equivalentNpcId")),
          gender(stringForKey(record, "gender") == "m" ? CharacterGender::Male : CharacterGender::Female) {}

    CharacterGender getGender() const override { return gender; }
    bool isReal() const override { return true; }
    bool isLegacy() const { return equivalentNpcId != 0; }

    /// The character's id at the character service.
    std::string inworldCharacterId;
    /// What the character opens the chat with. The client draws it; the relay only hears of it.
    std::string firstMessage;
    /// The regular NPC that it stands for; 0 for none.
    int equivalentNpcId;
    CharacterGender gender;
};
