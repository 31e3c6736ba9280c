#pragma once

#include <string>

#include "Base/content/LocalizedProfile.h"

/// The title and description of a date that a chapter takes the player on.
class ConversationDateProfile : public LocalizedProfile {
public:
    explicit ConversationDateProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string title;
    std::string description;
};
