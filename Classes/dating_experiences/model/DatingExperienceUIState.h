#pragma once

#include <map>
#include <optional>
#include <set>

#include "Base/saving/Saved.h"
#include "dating_experiences/model/DatingExperienceCreationUIState.h"

/// What this device has shown of the dating experiences, and the set-ups that are under way.
class DatingExperienceUIState : public Saved<> {
public:
    static DatingExperienceUIState& get();

    /// A fresh set-up for the experience, in place of any earlier one.
    DatingExperienceCreationUIState& addOrReplaceDateCreationState(int experienceId);
    DatingExperienceCreationUIState* getDateCreationState(int experienceId);
    const DatingExperienceCreationUIState* getDateCreationState(int experienceId) const;
    void removeDateCreationState(int experienceId) { dateCreationStates.erase(experienceId); }

    // Each is empty without a set-up for the experience. A setter needs the set-up to exist.
    std::optional<int> getChosenNPCId(int experienceId) const { return get(experienceId, &Choice::chosenNPCId); }
    std::optional<int> getChosenPlayerOutfitId(int experienceId) const {
        return get(experienceId, &Choice::chosenPlayerOutfitId);
    }
    std::optional<int> getChosenPlayerHairstyleId(int experienceId) const {
        return get(experienceId, &Choice::chosenPlayerHairstyleId);
    }
    std::optional<int> getChosenNPCOutfitId(int experienceId) const {
        return get(experienceId, &Choice::chosenNPCOutfitId);
    }
    std::optional<int> getChosenConversationId(int experienceId) const {
        return get(experienceId, &Choice::chosenConversationId);
    }
    void setChosenNPCId(int experienceId, int id) { set(experienceId, &Choice::chosenNPCId, id); }
    void setChosenPlayerOutfitId(int experienceId, int id) { set(experienceId, &Choice::chosenPlayerOutfitId, id); }
    void setChosenPlayerHairstyleId(int experienceId, int id) {
        set(experienceId, &Choice::chosenPlayerHairstyleId, id);
    }
    void setChosenNPCOutfitId(int experienceId, int id) { set(experienceId, &Choice::chosenNPCOutfitId, id); }
    void setChosenConversationId(int experienceId, int id) { set(experienceId, &Choice::chosenConversationId, id); }
    std::optional<double> getLastInteractionTimestamp(int experienceId) const;
    void setLastInteractionTimestamp(int experienceId, double time);

    void postcardIsNewlyUnlocked(int postcardId) { newlyUnlockedPostcards.insert(postcardId); }
    bool isPostcardNewlyUnlocked(int postcardId) const { return newlyUnlockedPostcards.contains(postcardId); }
    /// True when the postcard was new.
    bool postcardSeen(int postcardId) { return newlyUnlockedPostcards.erase(postcardId) > 0; }

    void listFields(FieldList& field) override;

    bool featureIntroPopupShown = false;
    bool featureIntroTutorialSeen = false;
    /// False lights the stories tab's badge.
    bool newConversationsSeen = false;
    std::map<int, DatingExperienceCreationUIState> dateCreationStates;
    /// Won but not viewed yet.
    std::set<int> newlyUnlockedPostcards;

private:
    using Choice = DatingExperienceCreationUIState;

    std::optional<int> get(int experienceId, std::optional<int> Choice::*member) const;
    void set(int experienceId, std::optional<int> Choice::*member, int id);
};
