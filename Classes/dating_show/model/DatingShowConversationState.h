#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Base/saving/Saved.h"

/// What one chapter of a dating show decided: its notes, the love points each contestant earned in it, whom it
/// eliminated, the final choice, whether it opened the bonus date, and the looks that the player chose and wore.
class DatingShowConversationState : public Saved<> {
public:
    DatingShowConversationState() = default;
    explicit DatingShowConversationState(int conversationId) : conversationId(conversationId) {}

    int getLovePointsForNPCId(int characterId) const;
    void addLovePointsForNPCId(int characterId, int points) { lovePointsForNPCId[characterId] += points; }

    void listFields(FieldList& field) override;

    std::map<std::string, std::string, std::less<>> notes;
    std::map<int, int> lovePointsForNPCId;
    std::optional<int> wearingPlayerOutfitId;
    std::optional<int> wearingPlayerHairstyleId;
    std::optional<int> chosenPlayerOutfitId;
    std::optional<int> chosenPlayerHairstyleId;
    std::set<int> eliminatedNPCIds;
    /// Set by the chapter that ends the show's contest.
    std::optional<int> finalChoiceNPCId;
    bool bonusSceneUnlocked = false;
    int conversationId = 0;
};
