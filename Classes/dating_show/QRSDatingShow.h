#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"

class ConversationState;
class PlayerLook;
enum class ChangeLookType;
struct ChosenLook;
struct MadeChoice;

/// Tells the server what happens in the dating show. Every request is an event: it is queued, and nothing waits for a
/// reply. `time` is the server time at which it happened; `showId` the running show's.
class QRSDatingShow : public engine::Ref {
public:
    static QRSDatingShow& get();

    /// One chapter of a show, at its place in the show.
    struct Chapter {
        int showId = 0;
        int index = 0;
    };
    /// A replay: "Conversation" or "Season", from "ConversationEnd", "SeasonEnd" or "ReplayMenu".
    struct Replay {
        std::string_view type;
        std::string_view placement;
    };

    void featureStarted(double time, int showId);
    /// "loadingDuration" only for a second or more.
    void conversationEntered(double time, Chapter chapter, const ConversationState& state, int loadingDuration);
    void conversationPaused(double time, int showId, const ConversationState& state);
    void conversationFinished(double time, Chapter chapter, int conversationId);
    void conversationUnlocked(double time, Chapter chapter, int gemsPrice);
    void resetToConversationIndex(double time, Chapter chapter, std::optional<Replay> replay = {});
    void makeNote(double time, Chapter chapter, std::string_view key, std::string_view value);
    void choiceMade(double time, Chapter chapter, const MadeChoice& choice);
    void premiumChoicePurchased(double time, Chapter chapter, const MadeChoice& purchase, int choiceUid);
    void premiumLookPurchased(double time, Chapter chapter, bool forNPC, ChangeLookType type, int lookId, int gemsCost);
    void playerLookChosen(double time, Chapter chapter, const ChosenLook& look);
    void playerLookChanged(Chapter chapter, ChangeLookType type, int lookId);
    void characterOutfitChanged(int showId, int conversationId, int characterId, int outfitId);
    /// "skinIds" only with a look.
    void characterLookChanged(int showId, int conversationId, int characterId, const PlayerLook* look);
    void taskRewardCollected(double time, int showId, int taskId);
};
