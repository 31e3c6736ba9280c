#pragma once

#include <string>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/Value.h"

/// One exchange of a chat with an AI character: what the player said (empty when the character spoke first) and the
/// character's answers, in order. The relay hands it over as a value map whose texts are base64; the save file keeps
/// them as they are.
class AICharactersInteraction : public Saved<> {
public:
    static AICharactersInteraction interactionFromValueMap(const engine::ValueMap& map);
    engine::ValueMap interactionAsValueMap() const;

    void listFields(FieldList& field) override;

    std::string playerMessage;
    std::vector<std::string> aiMessages;
    /// The character service's behaviour code of the character's emotion, and its strength; 0 for none.
    int emotionBehavior = 0;
    int emotionStrength = 0;
};
