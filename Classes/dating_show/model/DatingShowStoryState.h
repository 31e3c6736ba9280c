#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "Base/saving/Saved.h"
#include "dating_show/model/DatingShowConversationState.h"
#include "engine/core/AutoManagedPtr.h"

class ConversationState;

/// The progress of one dating show: the chapter being played (or the next one), how far the chapters are open and
/// since when the next one counts down, the premium choices bought, and one record per chapter entered.
///
/// A copy shares the conversation state of the chapter in progress.
class DatingShowStoryState : public Saved<> {
public:
    DatingShowStoryState() = default;
    explicit DatingShowStoryState(int datingShowId) : datingShowId(datingShowId) {}

    void removeActiveConversationState();
    /// A fresh conversation state, with each contestant in the look of their profile. A chapter that is resumed
    /// keeps its record; a new one gets one.
    void createConversationState(int conversationId, const std::vector<int>& characterIds);

    DatingShowConversationState* getDatingShowConversationStateForIndex(int index);
    const DatingShowConversationState* getDatingShowConversationStateForIndex(int index) const;
    DatingShowConversationState* getActiveDatingShowConversationState() {
        return getDatingShowConversationStateForIndex(activeConversationIndex);
    }
    /// -1 without a chapter in progress.
    int getActiveConversationId() const;

    /// Starts the next chapter's cooldown, unless one runs, and moves on to it.
    void onDatingShowConversationEnd(double time);
    void onDatingShowConversationUnlocked(int index);
    /// That chapter and all later ones are played afresh; what is open and bought stays.
    void resetToStartOfConversationIndex(int index);

    int getLovePointsForNPCId(int characterId) const;
    bool isNPCEliminated(int characterId) const;
    bool isBonusSceneUnlocked() const;
    // The latest chapter that set it wins.
    std::optional<int> getWearingPlayerOutfitId() const;
    std::optional<int> getWearingPlayerHairstyleId() const;
    std::optional<int> getChosenPlayerOutfitId() const;
    std::optional<int> getChosenPlayerHairstyleId() const;
    std::optional<int> getFinalChoiceNPCId() const;
    /// The note of the latest chapter that holds the key.
    const std::string* findLatestNote(std::string_view key) const;

    void listFields(FieldList& field) override;

    int datingShowId = -1;
    std::set<int> boughtChoices;
    engine::AutoManagedPtr<ConversationState> activeConversationState;
    std::vector<DatingShowConversationState> datingShowConversationStates;
    int activeConversationIndex = 0;
    int lastUnlockedConversationIndex = 0;
    /// 0: no cooldown runs.
    double nextConversationUnlockStartTimestamp = 0;

private:
    std::optional<int> latest(std::optional<int> DatingShowConversationState::*member) const;
};
