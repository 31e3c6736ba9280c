#pragma once

#include <deque>
#include <map>
#include <set>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

class DatingExperienceState;

/// The player's progress in every dating experience ever started, the looks bought in any of them, and the postcards
/// collected, which the look book offers as backgrounds.
class ActiveDatingExperienceStates : public Saved<engine::Ref> {
public:
    static ActiveDatingExperienceStates& get();

    ActiveDatingExperienceStates();
    ~ActiveDatingExperienceStates() override;

    /// Null for an experience never started.
    DatingExperienceState* getDatingExperienceState(int experienceId) const;
    /// In place of any earlier state of its experience.
    void addDatingExperienceState(DatingExperienceState& state);
    /// Begins the active chapter of the experience anew.
    void resetConversationStateForExperience(int experienceId);
    /// Newest first, each once.
    void addCollectedPostcardBackground(int postcardId);

    void listFields(FieldList& field) override;

    std::set<int> boughtItems;
    std::map<int, engine::AutoManagedPtr<DatingExperienceState>> datingExperienceStates;
    std::deque<int> collectedPostcardBackgrounds;
};
