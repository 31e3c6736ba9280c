#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// What is saved of matching: the deck, the batches before it, and the timers of batches, crushes and unmatching.
///
/// It is only a container. The rules are MatchController's, and all times are server times.
class MatchState : public Saved<engine::Ref> {
public:
    /// NPC ids, with the top card first.
    using Batch = std::deque<int>;
    /// Who was swiped in each of the earlier batches, oldest first.
    using History = std::deque<std::set<int>>;

    static MatchState& get();

    // The deck
    bool isNPCInCurrentBatch(int npcId) const;
    bool isBatchEmpty() const { return unswipedBatchNpcIds.empty(); }
    /// Whether the first batch may still be dealt again from its start.
    bool isInTutorialCycle(int cycleCount) const { return firstBatch && emptyBatchCount <= cycleCount; }
    /// The whole first batch while that may be dealt again, and otherwise the deck.
    const Batch& getBatch(int cycleCount) const;
    /// Cards that are in the deck already stay on top.
    void setFTUEBatch(const Batch& npcIds);
    void addToBatchFront(int npcId);
    void addToBatch(const Batch& npcIds);
    void onBatchBought(const Batch& npcIds);
    /// The card does not count towards the size of the batch.
    void awardFreeProfile(int npcId) { unswipedBatchNpcIds.push_back(npcId); }
    void removeFirstNPCFromBatch();
    void addNpcToSwipedBatchNpcs(int npcId) { swipedBatchNpcIds.push_back(npcId); }
    void addCounterpartNpcIdsToSwipedBatch(int npcId);
    // For both, an id that is not positive takes the card out instead.
    void replaceNPCInBatch(int position, int npcId);
    /// With `inFirstBatch` the position is one in the whole first batch, of which the deck is the tail.
    void replaceLocalizationOnlyNPC(bool inFirstBatch, int position, int npcId);
    /// A tutorial cycle deals the first batch again; any other reset starts the next cooldown with an empty deck.
    void resetBatch(double now, bool tutorialCycle);
    /// Makes room for one more batch. A negative limit keeps them all.
    static void updatePreviousBatch(History& history, int limit);

    // Every so many matches, one waits in the just-matched list instead of starting its chat.
    void increaseMatchedButNotActivatedCounter();
    void decreaseMatchedButNotActivatedCounter();
    bool shouldJustMatchNPC(int npcId) const;

    /// Null when no NPC of the type has been shown.
    const std::vector<int>* getHighlightedNPCIdsShownForType(std::string_view type) const;
    void addHighlightedNPCShownForType(int npcId, std::string_view type);

    /// The player has turned a card over.
    void profileRead(int npcId);
    void endCrushPeriod() { crushEndTime = 0; }
    void automaticUnmatchActivated(int npcId, double time);

    void listFields(FieldList& field) override;

    Batch unswipedBatchNpcIds;
    /// Those that are out of circulation until the batch is reset.
    std::vector<int> swipedBatchNpcIds;
    History previousBatchRealNpcIds;
    History previousBatchPremiumNpcIds;
    History previousBatchFakeNpcIds;
    /// The NPC whom a premium purchase unlocks.
    std::optional<int> lastSwipedNPCId;
    std::set<int> boughtNPCIds;

    int generatedNpcsCount = 0;
    /// Which cooldown is in force; -1 before the first, and after a bought batch.
    int cooldownIndex = -1;
    double batchResetTimestamp = 0;
    /// The tutorial batch is still running.
    bool firstBatch = true;
    int emptyBatchCount = 0;
    int matchedNPCsInCurrentBatch = 0;

    double unmatchPopupSeenTimestamp = 0;
    std::optional<int> lastNpcIdScheduledForUnmatch;
    int matchedButNotActivatedCounter = 0;

    int currentFixedBatchNPCIndex = 0;
    bool fixedBatchActive = true;

    /// The first batch as it was built.
    Batch possibleFTUECrushes;
    /// 0 while no crush period runs.
    double crushEndTime = 0;
    bool shouldDisplayFTUECrushes = false;
    int priorityCrushIndex = 0;

    /// How often each NPC's card was turned over.
    std::map<int, int> profilesRead;
    std::map<std::string, std::vector<int>> highlightedNPCIdsShown;

private:
    void recordSwipedNPCs();
};
