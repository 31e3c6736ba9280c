#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "Base/util/InsertionOrderAssociativeContainer.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "matching/deck/MatchState.h"
#include "matching/deck/NPCCategory.h"
#include "matching/deck/QRSMatch.h"
#include "matching/deck/SwipeDirection.h"

class NPCProfile;

/// Carries a ValueMap of "previousNPC" and "newNPC".
inline constexpr std::string_view kNotificationNPCSwitched = "npcSwitched";

/// A real NPC can be matched, a premium one must be bought first, and a fake one only fills the deck.
enum class MatchType { Real = 0, Fake = 1, Premium = 2 };

/// The NPCs that may be dealt next, by kind.
struct MatchNpcPools {
    std::vector<int> real;
    std::vector<int> premium;
    std::vector<int> fake;
};

/// One type of NPC that the game promotes, such as "hot", in the deck and in the trending grid.
struct HighlightedNPCParameters {
    std::vector<int> profileIds;
    int maxNumberInTrendingMenu = 0;
    /// Counted from 1.
    std::vector<int> trendingMenuPlacementIndexes;
    int daysPlayedRequired = 0;
    bool batchPrioritizationEnabled = false;
};

/// How a match differs from a plain one.
struct MatchOptions {
    /// Starts the chat at once, and moves neither the just-matched counter nor the crush timer.
    bool directActivation = false;
    /// Starts the chat at once, even when it is this match's turn to wait in the just-matched list.
    bool forceActivation = false;
    /// Counts as a match from the batch, which ends the tutorial's replays.
    bool countInBatch = false;
    /// Counts towards achievements and tasks.
    bool sendEvent = false;
};

/// Deals the swipe deck and turns likes into matches.
///
/// A new player is dealt the first batch, over and over until they match or tire of it. From then on NPCs fall due one
/// per cooldown until the batch is full, and swiping its last card starts the next. Who was swiped sits out a few
/// batches.
class MatchController : public ThreadJobScheduler, public engine::Ref, public ObserverEventHandler {
public:
    using Batch = MatchState::Batch;
    using HighlightedNPCs = InsertionOrderAssociativeContainer<std::string, HighlightedNPCParameters>;

    struct HighlightedNPC {
        std::string type;
        const NPCProfile* profile;
    };

    /// What a draw gives when nobody is left.
    static constexpr int kNobody = -1;
    /// The highlighted type whose ids are those of AI characters.
    static constexpr std::string_view kAICharactersType = "aiCharacters";

    static MatchController& get();
    /// The "matchParameters" section of the game's parameters.
    static const engine::ValueMap& getParameters();
    static MatchType getMatchTypeFromString(std::string_view text);

    // MatchController.cpp: the parameters, and what a card shows

    void importParameters();
    NPCCategory getNPCCategory(const NPCProfile& npc) const;
    engine::Color3B getNpcTagColor(std::string_view tag) const;
    /// The offer that unlocks a premium NPC, which is dearer the more traits the player lacks. 0 when there is none.
    int getPremiumProfileIdForNpc(const NPCProfile& npc) const;

    const HighlightedNPCs& getHighlightedNPCs() const { return highlightedNPCs_; }
    /// Null for an unknown type.
    const HighlightedNPCParameters* getHighlightedNPCParameters(std::string_view type) const;
    bool canAddHighlightedTypeNpcs(std::string_view type) const;
    bool isNPCAHighlightedType(std::string_view type, int npcId) const;
    bool isNPCHighlightedAsNewStoryline(int npcId) const;

    // MatchControllerBatches.cpp: who is dealt

    MatchNpcPools getNpcPools() const;
    bool checkIfNPCReadyForBatch(const NPCProfile& npc) const;
    /// Falls back from premium to real to fake.
    int getRandomNPCFromPools(MatchType kind, MatchNpcPools& pools);
    /// The fixed list first, then drawn NPCs. Fewer than `count` when the pools run dry.
    Batch getBatch(int count);
    void createFirstBatch(const std::vector<int>& chosenGenres);
    /// Builds the first batch from the genres that the player chose in the first-time flow, if any.
    void updateFirstBatch(const std::vector<int>& chosenGenres);
    std::optional<int> getNPCInBatchForIndex(int position) const;
    bool isFullBatchGenerated() const;
    /// Puts an NPC on top of the deck; with `report` the server is told.
    void addNPCToFront(int npcId, bool report);
    /// Returns the fake NPC that takes the card's place: 0 when the deck has no such card, and `kNobody` when the card
    /// was only taken out.
    int replaceNPCInBatch(int npcId);
    /// Replaces the cards whose story cannot be read in that language.
    void replaceNPCsForLanguage(std::string_view languageCode);
    /// Who is to be put on top of the deck now. There is at most one in each load of the game.
    std::optional<HighlightedNPC> getBatchHighlightedNPC() const;
    void addHighlightedNPCToBatch(std::string_view type, int npcId);

    // MatchControllerTiming.cpp: when they are dealt, and the ways to get them sooner

    /// Adds the NPCs that are due to the deck.
    void reloadNPCs();
    int getNumberOfPossibleNPCS() const;
    // Seconds from `now`, where 0 stands for the present. Both are negative when overdue, and 0 without a cooldown.
    double getTimeForNextNPC(double now = 0) const;
    double getTimeForFullBatchReset(double now = 0) const;
    /// Ends the batch.
    void reset(double now);
    void onEnterForeground();

    /// Plans the badge that the footer's tab gets when the batch is full.
    void scheduleNotificator();
    void addNotificator();
    /// The local notification of a new batch is planned at most once for a day.
    bool shouldScheduleNewBatchNotification(double time) const;
    void newBatchNotificationScheduled(double time);

    bool canShowExtraNpcsButton() const;
    /// Each gift takes a minute off the wait, and no more are spent than the wait needs.
    void useTimeReductionGift();
    void reduceWaitForNewBatchBy(double seconds);
    /// The reward for a video.
    void awardFreeProfile();
    void buyProfiles();

    // MatchControllerMatches.cpp: swipes, and what becomes of a match

    void swipeLeft(const NPCProfile& npc, bool cardFront, std::string_view mediaId);
    /// True when the player is asked to switch from a counterpart instead of being matched.
    bool swipeRight(const NPCProfile& npc, bool cardFront, std::string_view mediaId, MatchCardLocation location);
    /// True when the NPC waits in the just-matched list, and false when its chat has been started.
    bool matchWithNPC(int npcId, double time, MatchOptions options);
    /// `matchWithNPC`, and the popup that celebrates it.
    bool matchAndDisplayNPC(const NPCProfile& npc, double time, bool outsideBatch, bool directActivation = false,
                            bool forceActivation = false, bool silent = false);
    void showMatchedScreen(const NPCProfile& npc);
    bool setNPCToJustMatchedOrActivated(int npcId, double wholeSeconds, bool directActivation, bool forceActivation);

    /// Opens a matched NPC's current chapter. With `report` this is the first time.
    void activateNPC(int npcId, bool report, bool chatNow);
    void npcActivated(int npcId, bool chatNow);
    /// Opens a matched NPC's current chapter as the game's first screen.
    void activateNPCOnGameStart(int npcId);
    /// Opens the chapter, unless there is an old chat to keep or lose first.
    void restoreOrActivateNPC(const NPCProfile& npc, bool showRestorePopup);
    /// Takes up an unmatched NPC again, from the start of the story.
    void loseChat(int npcId);
    void resetNPC(const NPCProfile& npc);

    // MatchControllerCounterparts.cpp: NPCs who share one story

    std::optional<int> getMatchedCounterpart(int npcId) const;
    std::optional<int> getMatchedOrUnmatchedCounterpart(int npcId) const;
    /// Players of early versions may switch to counterparts that they have never seen.
    bool shouldShowRandomCounterpart() const;
    bool shouldShowSwitchCounterpartsButton(int npcId) const;
    void setRandomLastSeenCounterpartForNPC(int npcId);
    void switchCounterpartsButtonClicked(const NPCProfile& npc);
    /// Moves the player, with all their progress, from an NPC to one of its counterparts.
    void switchNPCs(const NPCProfile& from, const NPCProfile& to, std::string_view placement);
    /// Posts "npcSwitched" with a ValueMap of "previousNPC" and "newNPC".
    void sendNPCSwitchedNotification(int oldNpcId, int newNpcId);

    int gemPriceForNewProfiles = 0;
    int numberOfProfilesForVideo = 0;
    int numberOfProfilesForGems = 0;
    /// Cards show interests instead of hotness.
    bool npcTagsEnabled = false;
    /// Those whose chat a match has started, and whose match popup is still unanswered.
    std::vector<int> justActivatedNPCs;

private:
    /// For each size of batch from 1 up, the kinds that it is made of.
    using Recipe = std::vector<std::vector<MatchType>>;

    struct Draw {
        int npcId;
        bool refreshed;
    };

    void importFirstBatch(const engine::ValueMap& lists);
    void importHighlightedNPCsParameters();

    static int getRandomNPCFromPool(std::vector<int>& pool);
    /// An empty pool is refilled from its history, with those who can be read in the language.
    Draw getRandomNPCAndRefreshIfNeeded(std::vector<int>& pool, MatchState::History& history,
                                        std::string_view languageCode = {}) const;
    int drawFakeNPC(std::vector<int>& pool, std::string_view languageCode = {});
    Batch getBatchNPCIds(int count);
    Batch getFixedBatchNPCIds(int count);
    const NPCProfile* getBatchHighlightedNPCForType(std::string_view type,
                                                    const HighlightedNPCParameters& parameters) const;
    void resetVariablesForQRS() { poolResets_ = {}; }

    std::optional<double> getCooldown() const;
    void clampCooldownIndex();
    void dealBoughtBatch();

    void swipe(SwipeDirection direction, double now, MatchCardLocation location, int npcId);
    LikeOutcome tryToMatchRegularNPC(const NPCProfile& npc, double now);
    void npcDeclined(int npcId);
    static void openConversation(int npcId);
    void handOverMatch(const NPCProfile& from, const NPCProfile& to, std::string_view placement, double now);

    int maxBatchSize_ = 0;
    int minEmptyBatchesBeforeShowingExtraNpcsButtons_ = 0;
    int firstBatchCycleCount_ = 0;
    int maxHighlightedNPCsInBatch_ = 0;
    std::vector<Recipe> batchSubtypes_;
    std::vector<double> batchCooldownsInSeconds_;
    std::vector<MatchType> rewardedNpcTypes_;
    std::vector<int> premiumProfileIds_;
    Batch firstBatchNPCIds_;
    HighlightedNPCs highlightedNPCs_;

    bool highlightedNPCAdded_ = false;
    /// Since the server was last told.
    PoolResets poolResets_;
    /// NPCs that belong to the batch being made, and are not in the deck yet.
    Batch pickedNPCs_;
};
