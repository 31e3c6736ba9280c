#pragma once

#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

class PlayerLook;

/// How far one chapter has been read.
class ConversationState : public Saved<engine::Ref> {
public:
    void setWwiseState(std::string_view group, std::string_view state);
    /// Null unless the chapter has changed the character's look.
    PlayerLook* getCharacterLook(int characterId) const;

    void listFields(FieldList& field) override;

    int conversationId = 0;
};
