#pragma once

#include "Base/content/LocalizedProfile.h"

/// The title and description of a date that a chapter takes the player on.
class ConversationDateProfile : public LocalizedProfile {
public:
    explicit ConversationDateProfile(const engine::ValueMap& record) : LocalizedProfile(record) {}
};
