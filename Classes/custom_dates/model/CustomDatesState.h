#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

class ConversationState;
class PlayerLook;

/// The player's progress in the custom-date event: the event it belongs to, the love points towards its unlocks, the
/// date being set up or played with its looks, story state and notes, what was bought, and what was finished.
///
/// It holds data and keeps itself whole; the rules are CustomDateController's.
class CustomDatesState : public Saved<engine::Ref> {
public:
    static CustomDatesState& get();

    /// Starts the date's story, with the NPC dressed for it. A date that has its story already keeps it, and its looks.
    void createDateState(int conversationId, int PCOutfitId, int PCHairstyleId, std::string mood, int dateId,
                         int NPCOutfitId);
    /// The date's story starts over, with the same choices.
    void resetActiveConversationState();
    /// Records the date as finished, and forgets it.
    void onDateEnd();
    /// Everything but the start of the event and the time of the offer's purchase returns to a new state's values.
    void resetState();
    void onSwitchCounterPart(int oldId, int newId);

    bool isDateWithMoodFinished(int dateId, const std::string& mood) const;
    /// -1 without a story.
    int getActiveConversationId() const;
    int getActiveConversationIndex() const;
    /// Null without a story.
    PlayerLook* getCharacterLook(int characterId) const;

    void listFields(FieldList& field) override;

    bool challengeRewardCollected = false;
    double startedTimestamp = 0;
    int lovePointsCollected = 0;
    int PCOutfitId = 0;
    int PCHairstyleId = 0;
    engine::AutoManagedPtr<ConversationState> activeConversationState;
    std::optional<int> activeNPCId;
    std::string activeMood;
    int activeDateId = 0;
    /// 0: the NPC's own clothes.
    int NPCOutfitId = 0;
    /// Achievements that the story of the current date has unlocked.
    std::set<int> unlockedAchievements;
    std::map<std::string, std::string, std::less<>> notes;
    std::set<int> boughtItems;
    std::set<int> boughtChoices;
    std::set<int> datedNPCs;
    /// The moods with which each date was finished.
    std::map<int, std::set<std::string>> finishedDates;
    int finishedDatesCount = 0;
    double offerPurchaseTimestamp = 0;

private:
    void clearDate();
};
