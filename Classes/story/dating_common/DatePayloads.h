#pragma once

#include "engine/core/Value.h"

class ConversationState;
class PlayerLook;
struct DateCouple;
struct MadeChoice;
enum class ChangeLookType;

// The keys that the server reports of every timed date share. A dating feature's request service starts from one of
// these and adds its own keys (its event's id, the date's mood, and the like) before it sends the request.

/// The date's story is on screen: where it stands, how it is dressed, and how long the loading took ("loadingDuration"
/// only for a second or more). The NPC's id is not among them.
engine::ValueMap dateEnteredPayload(double time, const ConversationState& state, const DateCouple& couple,
                                    int loadingDuration);
/// The date is left, or the app interrupted: the whole conversation state goes along.
engine::ValueMap datePausedPayload(double time, int npcId, const ConversationState& state);
engine::ValueMap dateChoicePayload(double time, const MadeChoice& choice, int conversationId, int npcId);

/// A look that the story asked the player to choose.
struct ChosenLook {
    ChangeLookType type;
    int lookId = 0;
    int lovePoints = 0;
    int fixedPrice = 0;
    int currentPrice = 0;
};
engine::ValueMap dateLookChosenPayload(double time, const ChosenLook& look, int conversationId, int npcId);

/// A character's outfit changed in the date's story.
engine::ValueMap dateCharacterOutfitPayload(int conversationId, int characterId, int outfitId);
/// A character's skin changed in the date's story; "skinIds" only with a look.
engine::ValueMap dateCharacterLookPayload(int conversationId, int characterId, const PlayerLook* look);
