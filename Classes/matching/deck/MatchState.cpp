/*
 * Keeps the deck of cards still to be swiped, the histories of earlier batches and a few matching
 * counters. A card goes from the top of the deck to the swiped list, which resetBatch later sorts
 * into three histories by kind of NPC and then clears. The first batch is also kept as it was
 * built, so that a tutorial cycle can deal it again. Callers pass in the time and the kind of
 * reset, and profileRead is the one method that also reports to progress events and to the server.
 */
#include "matching/deck/MatchState.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/ProgressEvents.h"
#include "Base/saving/FieldList.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/QRSMatch.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/content/ContentController.h"

using namespace engine;

namespace {

const FactoryRegister<MatchState> registration("MatchState");

int getJustMatchedLimit() {
    return intForKey(Parameters::get().getParameters(), "matchedButNotActivatedLimit");
}

// Keeps a counter within 0 to limit - 1. A limit of 0 returns the count as it is, which also
// avoids a division by zero.
int wrapAtLimit(int count) {
    const int limit = getJustMatchedLimit();
    return limit == 0 ? count : count % limit;
}

// A position outside the batch is ignored, and replaceLocalizationOnlyNPC relies on that for cards
// that have left the deck. Removal moves the later cards up by one position.
void replaceOrRemove(MatchState::Batch& batch, int position, int npcId) {
    if (position < 0 || position >= std::ssize(batch)) return;
    if (npcId > 0) {
        batch[position] = npcId;
    } else {
        batch.erase(batch.begin() + position);
    }
}

}  // namespace

bool MatchState::isNPCInCurrentBatch(int npcId) const {
    return std::ranges::count(unswipedBatchNpcIds, npcId) > 0;
}

const MatchState::Batch& MatchState::getBatch(int cycleCount) const {
    return isInTutorialCycle(cycleCount) ? possibleFTUECrushes : unswipedBatchNpcIds;
}

// The test also sees the cards pushed by this loop, so a repeated id enters the deck once. A deck
// of {7} and a first batch of {5, 7, 9} give the deck {7, 5, 9}.
void MatchState::setFTUEBatch(const Batch& npcIds) {
    possibleFTUECrushes = npcIds;
    for (int npcId : npcIds) {
        if (!isNPCInCurrentBatch(npcId)) unswipedBatchNpcIds.push_back(npcId);
    }
}

// Erasing first makes this a move when the card is in the deck already, so it can't appear twice.
void MatchState::addToBatchFront(int npcId) {
    std::erase(unswipedBatchNpcIds, npcId);
    unswipedBatchNpcIds.push_front(npcId);
}

void MatchState::addToBatch(const Batch& npcIds) {
    generatedNpcsCount += static_cast<int>(npcIds.size());
    unswipedBatchNpcIds.insert(unswipedBatchNpcIds.end(), npcIds.begin(), npcIds.end());
}

// Replaces the deck and its count, where addToBatch extends both. With the index at -1, the next
// reset outside the tutorial brings it to 0, the first cooldown.
void MatchState::onBatchBought(const Batch& npcIds) {
    cooldownIndex = -1;
    generatedNpcsCount = static_cast<int>(npcIds.size());
    unswipedBatchNpcIds = npcIds;
}

void MatchState::removeFirstNPCFromBatch() {
    if (isBatchEmpty()) return;
    lastSwipedNPCId = unswipedBatchNpcIds.front();
    addNpcToSwipedBatchNpcs(*lastSwipedNPCId);
    unswipedBatchNpcIds.pop_front();
}

void MatchState::addCounterpartNpcIdsToSwipedBatch(int npcId) {
    for (int counterpart : ContentController::get().getCounterparts(npcId)) addNpcToSwipedBatchNpcs(counterpart);
}

void MatchState::replaceNPCInBatch(int position, int npcId) {
    replaceOrRemove(unswipedBatchNpcIds, position, npcId);
}

void MatchState::replaceLocalizationOnlyNPC(bool inFirstBatch, int position, int npcId) {
    int swipedCount = 0;
    if (inFirstBatch) {
        // Must be computed before the replacement below, which may shorten the first batch. With 5
        // cards in the first batch and 3 left in the deck, 2 were swiped: position 3 is deck
        // position 1, and position 1 becomes -1, which is ignored.
        swipedCount = static_cast<int>(std::ssize(possibleFTUECrushes) - std::ssize(unswipedBatchNpcIds));
        replaceOrRemove(possibleFTUECrushes, position, npcId);
    }
    replaceNPCInBatch(position - swipedCount, npcId);
}

// The swiped list has to be recorded before it is cleared at the end. Recording adds an entry to
// the fake history even if no such NPC was swiped, so that history being empty means that nothing
// has been recorded yet.
void MatchState::resetBatch(double now, bool tutorialCycle) {
    generatedNpcsCount = 0;
    matchedNPCsInCurrentBatch = 0;
    batchResetTimestamp = now;
    if (!tutorialCycle) {
        firstBatch = false;
        ++cooldownIndex;
    }
    // However often the first batch is replayed, it counts as one batch of the history.
    if (!tutorialCycle || previousBatchFakeNpcIds.empty()) recordSwipedNPCs();

    unswipedBatchNpcIds = tutorialCycle ? possibleFTUECrushes : Batch{};
    swipedBatchNpcIds.clear();
}

void MatchState::recordSwipedNPCs() {
    const ValueMap& delays = valueMapForKey(MatchController::getParameters(), "batchProfilesDelay");
    // All three histories get a set for the batch, if need be an empty one, so they age at the
    // same pace. The explicit reference return type matters: with a copy, the inserts below would
    // be lost.
    const auto startBatch = [&](History& history, std::string_view kind) -> std::set<int>& {
        updatePreviousBatch(history, intForKey(delays, kind));
        return history.emplace_back();
    };
    std::set<int>& real = startBatch(previousBatchRealNpcIds, "real");
    std::set<int>& fake = startBatch(previousBatchFakeNpcIds, "fake");
    std::set<int>& premium = startBatch(previousBatchPremiumNpcIds, "premium");

    // Ids without a profile are skipped. Being real is tested before being premium, so an NPC that
    // is both goes to the real history.
    for (int npcId : swipedBatchNpcIds) {
        if (const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId)) {
            (npc->isReal() ? real : npc->isNPCPremium() ? premium : fake).insert(npcId);
        }
    }
}

// Leaves at most limit - 1 entries, so that the caller can append one: with a limit of 3, three
// entries become two. A limit of 0 empties the history, and after the append it holds one batch,
// just as with a limit of 1.
void MatchState::updatePreviousBatch(History& history, int limit) {
    while (limit >= 0 && !history.empty() && std::ssize(history) >= limit) history.pop_front();
}

void MatchState::increaseMatchedButNotActivatedCounter() {
    matchedButNotActivatedCounter = wrapAtLimit(matchedButNotActivatedCounter + 1);
}

// Adding the limit first keeps the remainder from going negative: with a limit of 3, a counter of
// 0 becomes (0 - 1 + 3) % 3 = 2.
void MatchState::decreaseMatchedButNotActivatedCounter() {
    matchedButNotActivatedCounter = wrapAtLimit(matchedButNotActivatedCounter - 1 + getJustMatchedLimit());
}

// An NPC matched before qualifies whatever the counter says, even a premium one. For others the
// counter must be at 0, so with a limit of 3 one in three counter values qualifies. The counter is
// wrapped again here because the limit may have changed since it was stored. It isn't advanced;
// that is up to the caller.
bool MatchState::shouldJustMatchNPC(int npcId) const {
    if (ActiveNPCsState::get().wasNPCMatched(npcId)) return true;
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    return npc && !npc->isNPCPremium() && wrapAtLimit(matchedButNotActivatedCounter) == 0;
}

const std::vector<int>* MatchState::getHighlightedNPCIdsShownForType(std::string_view type) const {
    const auto shown = highlightedNPCIdsShown.find(std::string(type));
    return shown == highlightedNPCIdsShown.end() ? nullptr : &shown->second;
}

void MatchState::addHighlightedNPCShownForType(int npcId, std::string_view type) {
    highlightedNPCIdsShown[std::string(type)].push_back(npcId);
}

// Both events carry running totals, not increments. After NPC 4 is read twice, a first read of NPC
// 9 sends 1 for the same NPC and 2 for different NPCs.
void MatchState::profileRead(int npcId) {
    const int timesRead = ++profilesRead[npcId];
    const int npcsRead = static_cast<int>(profilesRead.size());
    sendEventNotification("sameNPCProfileRead", timesRead, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
    sendEventNotification("differentNPCProfileRead", npcsRead, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
    QRSMatch::get().profileRead(npcId);
}

void MatchState::automaticUnmatchActivated(int npcId, double time) {
    lastNpcIdScheduledForUnmatch = npcId;
    unmatchPopupSeenTimestamp = time;
}

// A new member has to be listed here too, or it is not saved. The strings are the keys of the
// saved data, so changing one separates the member from its value in existing saves.
void MatchState::listFields(FieldList& field) {
    field("unswipedBatchNpcIds", unswipedBatchNpcIds);
    field("swipedBatchNpcIds", swipedBatchNpcIds);
    field("previousBatchRealNpcIds", previousBatchRealNpcIds);
    field("previousBatchPremiumNpcIds", previousBatchPremiumNpcIds);
    field("previousBatchFakeNpcIds", previousBatchFakeNpcIds);
    field("lastSwipedNPCId", lastSwipedNPCId);
    field("boughtNPCIds", boughtNPCIds);
    field("batchResetTimestamp", batchResetTimestamp);
    field("firstBatch", firstBatch);
    field("matchedNPCsInCurrentBatch", matchedNPCsInCurrentBatch);
    field("generatedNpcsCount", generatedNpcsCount);
    field("cooldownIndex", cooldownIndex);
    field("emptyBatchCount", emptyBatchCount);
    field("priorityCrushIndex", priorityCrushIndex);
    field("possibleFTUECrushes", possibleFTUECrushes);
    field("crushEndTime", crushEndTime);
    field("shouldDisplayFTUECrushes", shouldDisplayFTUECrushes);
    field("unmatchPopupSeenTimestamp", unmatchPopupSeenTimestamp);
    field("lastNpcIdScheduledForUnmatch", lastNpcIdScheduledForUnmatch);
    field("profilesRead", profilesRead);
    field("matchedButNotActivatedCounter", matchedButNotActivatedCounter);
    field("currentFixedBatchNPCIndex", currentFixedBatchNPCIndex);
    field("fixedBatchActive", fixedBatchActive);
    field("highlightedNPCIdsShown", highlightedNPCIdsShown);
}
