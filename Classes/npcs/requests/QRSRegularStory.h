#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class ConversationState;
class NPCState;
class PlayerLook;
enum class ChangeLookType;

/// Tells the server what happens in the matched NPCs' stories. All of it is queued as events, and none has a reply.
///
/// A "fixed" price is the one in the content, before any discount or gift. All times are server times.
class QRSRegularStory : public engine::Ref {
public:
    /// A choice as the server counts it. The texts pass through from the story.
    struct Choice {
        int fixedPrice = 0;
        int currencyPrice = 0;
        std::string type;
        std::string choice;
        std::string choiceId;
        std::string question;
        std::string answer;
        std::string hint;
        int points = 0;
        int emojiReactionPoints = 0;
        int missedAspirationId = 0;
        bool onADate = false;
    };

    static QRSRegularStory& get();

    /// Adds the chapter's chat file and its hash, if the file can be packed.
    static void addConversationHistory(engine::ValueMap& parameters, int npcId, int chapterIndex, int conversationId);

    // Chapters
    void storyEntered(double timestamp, int npcId, int conversationId, const std::map<int, int>& idToIndex, int placeId,
                      engine::Vec2 position, float scale, double lastInteractTimestamp, int loadingDuration);
    void pauseStory(double timestamp, const NPCState& npc, ConversationState& conversation);
    void finishConversation(double timestamp, const NPCState& npc, int conversationId);
    void resetRegularConversation(int conversationId);
    void forceNPCOnline(double timestamp, int npcId, int price);
    void NPCOnlineStatusUpdated(int npcId, double timestamp, double lastInteractTimestamp);

    // What the player says and earns
    void makeNote(int npcId, std::string_view key, std::string_view value);
    void choiceMade(double timestamp, int npcId, int conversationId, const Choice& choice);
    void premiumChoicePurchased(double timestamp, int npcId, int fixedPrice, int costGems, std::string_view choiceId,
                                int choiceUid);
    /// Given the chapter's index, its chat file goes along.
    void emojiPicked(int npcId, int conversationId, int lovePoints, std::optional<int> chapterIndex);
    void lovePointsAdded(double timestamp, int npcId, int conversationId, int points, bool onADate);
    void doubleLoveMeterReward(int npcId, double timestamp);

    // Looks
    void playerLookChosen(double timestamp, ChangeLookType lookType, int lookId, int lovePoints, int npcId,
                          int fixedPrice, int currentPrice, int conversationId);
    void playerLookChanged(ChangeLookType lookType, int lookId, int npcId);
    void premiumLookPurchasedInConversation(double timestamp, int npcId, ChangeLookType lookType, int lookId,
                                            int gemsCost);
    void characterOutfitChanged(int npcId, int conversationId, int characterId, int outfitId);
    void characterLookChanged(int npcId, int conversationId, int characterId, const PlayerLook* look);

    // Dates and encounters
    void startDate(double timestamp, int npcId, int conversationId);
    void endDate(double timestamp, int npcId, int conversationId);
    void buyDatePoints(int npcId, int conversationId, float points, int fixedPrice, int price);
    void startEncounter(double timestamp, int npcId, int conversationId);
    void endEncounter(double timestamp, int npcId, int conversationId);

    // The debug menu
    void debugLovePointsChanged(int npcId, int points);
    void debugDatePointsChanged(int conversationId, float points);
};
