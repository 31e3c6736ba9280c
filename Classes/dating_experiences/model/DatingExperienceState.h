#pragma once

#include <map>
#include <set>
#include <string>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

class ConversationState;
class PlayerLook;

/// The player's progress in one dating experience: the NPC and looks of the current playthrough, the chapter being
/// read, its notes, and what outlives a restart (bought choices, reached milestones, unlocked chapters, the reward).
class DatingExperienceState : public Saved<engine::Ref> {
public:
    struct Choices {
        int experienceId = 0;
        int npcId = 0;
        int playerOutfitId = 0;
        /// 0 stands for the player's own.
        int playerHairstyleId = 0;
        /// 0 keeps the NPC's own clothes.
        int npcOutfitId = 0;
    };

    /// Autoreleased.
    static DatingExperienceState* create(const Choices& choices);
    /// A new playthrough of an experience that was restarted.
    void startNewDatingExperience(const Choices& choices);

    /// Makes a new state for the chapter the active one, with the chosen NPC in the chosen outfit.
    void createConversationState(int conversationId);
    void removeActiveConversationState();
    ConversationState* getActiveConversationState() const { return activeConversationState.get(); }
    /// -1 without an active chapter.
    int getActiveConversationId() const;
    int getActiveConversationIndex() const;
    /// The first chapter of the experience with that conversation, or -1.
    static int getConversationIndexForId(int experienceId, int conversationId);
    /// Null when no chapter is active or it holds no look for the character.
    PlayerLook* getCharacterLook(int characterId) const;

    void onDatingExperienceConversationEnd(double time);
    /// True when the milestone was new.
    bool addToAccomplishedMilestones(const std::string& milestone) {
        return accomplishedMilestones.insert(milestone).second;
    }
    /// Starts a new playthrough. What was bought, reached, unlocked or collected stays.
    void reset();

    void listFields(FieldList& field) override;

    int datingExperienceId = 0;
    int chosenNPCId = 0;
    int chosenPCOutfitId = 0;
    int chosenPCHairstyleId = 0;
    int chosenNPCOutfitId = 0;
    engine::AutoManagedPtr<ConversationState> activeConversationState;
    std::map<std::string, std::string, std::less<>> notes;
    std::set<int> boughtChoices;
    std::set<std::string, std::less<>> accomplishedMilestones;
    double lastInteractionTimestamp = 0;
    /// While it is below `completedConversationCount`, the next chapter waits for its cooldown or a payment.
    int lastUnlockedConversationIndex = 0;
    /// In this playthrough; also the index of the next chapter.
    int completedConversationCount = 0;
    bool rewardCollected = false;
    int playthroughNumber = 1;

private:
    void setChoices(const Choices& choices);
};
