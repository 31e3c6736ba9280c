#pragma once

#include <string_view>

#include "engine/core/Ref.h"

class ConversationState;
class DatingExperienceState;
class PlayerLook;
enum class ChangeLookType;
struct ChosenLook;
struct MadeChoice;

/// Tells the server what happens in the dating experiences, from which it rebuilds ActiveDatingExperienceStates.
/// Each call is one event; none waits for an answer. A "timestamp" is the caller's server time.
class QRSDatingExperiences : public engine::Ref {
public:
    static QRSDatingExperiences& get();

    // Chapters
    void conversationEntered(double time, const ConversationState& conversation, const DatingExperienceState& state,
                             int loadingDuration);
    void conversationPaused(double time, int npcId, const ConversationState& conversation, int experienceId);
    void conversationFinished(double time, int npcId, int conversationId, int experienceId);
    void resetConversation(int experienceId);
    void conversationUnlocked(double time, int experienceId, int conversationIndex, int gemsPrice);

    // The experience
    void npcChosen(double time, int experienceId, int npcId);
    void resetDatingExperience(double time, int experienceId);
    void milestoneAccomplished(double time, int experienceId, std::string_view milestone);
    void allPostcardsRewardCollected(double time, int experienceId, int gems, std::string_view placement);

    // What the story does
    void makeNote(int experienceId, std::string_view key, std::string_view value);
    void choiceMade(double time, const MadeChoice& choice, int experienceId, int conversationId, int npcId);
    void premiumChoicePurchased(double time, int experienceId, int fixedPrice, int costGems, std::string_view choiceId,
                                int choiceUid, int npcId);

    // Looks
    void playerLookChosen(double time, const ChosenLook& look, int experienceId, int conversationId, int npcId);
    void playerLookChanged(int experienceId, ChangeLookType type, int lookId);
    void premiumLookPurchased(double time, int experienceId, bool forNPC, ChangeLookType type, int lookId, int gemsCost,
                              int npcId);
    void characterOutfitChanged(int experienceId, int conversationId, int characterId, int outfitId);
    /// Without a look, only the three ids go.
    void characterLookChanged(int experienceId, int conversationId, int characterId, const PlayerLook* look);
};
