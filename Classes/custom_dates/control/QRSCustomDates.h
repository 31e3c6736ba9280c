#pragma once

#include <string_view>

#include "engine/core/Ref.h"

class ConversationState;
class PlayerLook;
struct MadeChoice;
struct ChosenLook;
enum class ChangeLookType;

/// Tells the server what happens in the custom-date event, from which it keeps "customDatesState". Every report is an
/// event: queued, never lost, and without a reply. All times are server times.
class QRSCustomDates : public engine::Ref {
public:
    static QRSCustomDates& get();

    // The event
    void customDateFeatureStarted(double time);
    void achievementUnlocked(double time, int achievementId);
    void challengeRewardCollected(double time);

    // Setting a date up
    /// The request spells its key "npcId".
    void npcSelected(int npcId);

    // The date's story
    /// Takes the date's looks, mood and date from CustomDatesState.
    void customDateEntered(double time, const ConversationState& state, int loadingDuration);
    void customDatePaused(double time, int npcId, const ConversationState& state, int dateId);
    void finishCustomDate(double time, int npcId, int conversationId, int dateId);
    void resetCustomDateConversation();
    void makeNote(std::string_view key, std::string_view value);
    void choiceMade(double time, const MadeChoice& choice, int conversationId, int npcId);
    void premiumChoicePurchased(double time, int fixedPrice, int costGems, std::string_view choiceId, int choiceUid,
                                int npcId);

    // Looks
    void premiumLookPurchased(double time, bool isNPC, ChangeLookType type, int lookId, int gemsCost, int npcId);
    void playerLookChanged(ChangeLookType type, int lookId);
    void playerLookChosen(double time, const ChosenLook& look, int conversationId, int npcId);
    void characterOutfitChanged(int conversationId, int characterId, int outfitId);
    void characterLookChanged(int conversationId, int characterId, const PlayerLook* look);
};
