#pragma once

#include <optional>

#include "Base/saving/Saved.h"

/// What the player has chosen so far while setting up a new playthrough of an experience, until its first chapter
/// starts. A creation left halfway resumes at the first choice still missing.
class DatingExperienceCreationUIState : public Saved<> {
public:
    void listFields(FieldList& field) override;

    std::optional<int> chosenNPCId;
    std::optional<int> chosenPlayerOutfitId;
    std::optional<int> chosenPlayerHairstyleId;
    std::optional<int> chosenNPCOutfitId;
    std::optional<int> chosenConversationId;
    double lastInteractionTimestamp = 0;
};
