#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The conversations that the player has begun, and how much has been read.
class ActiveConversationsState : public Saved<engine::Ref> {
public:
    static ActiveConversationsState& get();

    void listFields(FieldList& field) override;

    int chaptersRead = 0;
};
