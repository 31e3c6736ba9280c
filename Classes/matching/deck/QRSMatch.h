#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

enum class MatchCardLocation;

/// The pools that ran dry and were refilled from their history, which the server must then empty too.
struct PoolResets {
    bool realNPCsReset = false;
    bool premiumNPCsReset = false;
    bool fakeNPCsReset = false;
};

/// The card that was swiped, as the player saw it.
struct SwipedCard {
    int npcId;
    bool cardFront;
    std::string mediaId;
    int batchNumber;
    bool isAICharacter;
};

/// What came of a like.
struct LikeOutcome {
    bool matchSuccessful = false;
    bool sentToJustMatched = false;
    /// The player was asked to switch from a counterpart instead.
    bool switchShown = false;
    /// Who took the NPC's place in the deck, after a like from elsewhere.
    int newNPCId = 0;
};

/// Tells the server about swipes, matches and new batches, from which it rebuilds the MatchState.
class QRSMatch : public engine::Ref {
public:
    using Batch = std::deque<int>;

    static QRSMatch& get();

    // Cards
    void swipeLeft(double time, const SwipedCard& card);
    void swipeRight(double time, const SwipedCard& card, const LikeOutcome& outcome, MatchCardLocation location);
    void profileRead(int npcId);

    // The deck
    void createFirstBatch(const std::vector<int>& chosenGenres);
    void addToBatch(const Batch& batch, double time, int fixedIndex, bool fixedActive, PoolResets resets);
    void NPCProfilesPurchased(const Batch& batch, double time, int fixedIndex, bool fixedActive, PoolResets resets);
    void batchModified(const Batch& batch, PoolResets resets);
    void awardNPCProfile(int npcId, double time, PoolResets resets);
    void addNPCToFront(int npcId, double time);
    void highlightedNPCShown(std::string_view type, double time, int shownNpcId, int replacementNpcId);
    void getTrendingProfiles(double time);

    // Crushes
    void crushPeriodFinished(double time);
    void updateFTUECrushes(std::optional<int> npcId, double time, int priorityIndex);
    void regularCrushShown(int npcId, double time, int priorityIndex);
    void newCrushMatched(int npcId, double time, bool sentToJustMatched);

    // The life of a match
    /// The request carries neither argument.
    void NPCFirstActivation(int npcId, bool chatNow);
    void justMatchedNPCTimeout(int npcId, double time);
    void startAutomaticUnmatch(int npcId, double time);
    void setAutoUnmatchWarningSeen(double time);
    void NPCUnmatched(double time, int npcId, bool automatic);
    void NPCRematched(double time, int npcId, bool keepChatHistory, int fixedPrice, int priceGems);
    void NPCReset(double time, int npcId);

    // Counterparts
    void setLastSeenCounterpart(int npcId, int counterpartId);
    /// `movedHistories` holds the packed chapters by conversation id.
    void switchNPCs(int previousNpcId, int newNpcId, int newNPCInBatch,
                    const std::map<int, std::string>& movedHistories, std::string_view placement, double time);
    void counterpartMatched(int previousNpcId, int newNpcId, double time, bool sentToJustMatched,
                            std::string_view mediaId, int batchNumber);

private:
    static void addBatchToDict(const Batch& batch, engine::ValueMap& data);
    static engine::ValueMap describeNewCards(const Batch& batch, double time, int fixedIndex, bool fixedActive,
                                             PoolResets resets);
};
