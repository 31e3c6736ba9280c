/*
 * Chooses which NPCs are dealt, and changes cards that are already in the deck. A regular batch
 * takes from the fixed list first, and draws the rest by a random recipe from pools of NPCs who
 * are ready and not in the recent history. A pool that runs dry is refilled from that history, and
 * the refill is noted in poolResets_ until the server is told. While a batch is being made,
 * pickedNPCs_ keeps its fixed choices out of the draw. The first batch, replacements and
 * highlighted cards have paths of their own.
 */
#include <algorithm>
#include <iterator>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engine/core/Random.h"
#include "matching/deck/IdLists.h"
#include "matching/deck/MatchController.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

bool holds(const auto& npcIds, int npcId) {
    return std::ranges::find(npcIds, npcId) != npcIds.end();
}

bool isInHistory(const MatchState::History& history, int npcId) {
    return std::ranges::any_of(history, [npcId](const std::set<int>& batch) { return batch.contains(npcId); });
}

/// Adds those that the batch lacks, until it has that many.
void fillUp(MatchState::Batch& batch, const auto& npcIds, std::size_t size) {
    // The size is the total to reach, not the number to add, so a batch that is already that long
    // stays as it is.
    for (int npcId : npcIds) {
        if (batch.size() < size && !holds(batch, npcId)) batch.push_back(npcId);
    }
}

// An id without a profile does not count as lacking the language, so its card is left alone.
bool lacksLanguage(int npcId, std::string_view languageCode) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    return npc && !npc->isNPCAvailableInLanguage(languageCode);
}

}  // namespace

// Pools

MatchNpcPools MatchController::getNpcPools() const {
    const MatchState& state = MatchState::get();
    MatchNpcPools pools;
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (!checkIfNPCReadyForBatch(*npc)) continue;
        // Those in the history are ready but held back. They come up again only when their pool is
        // empty and getRandomNPCAndRefreshIfNeeded turns to the history.
        const auto addUnlessRecent = [npc](std::vector<int>& pool, const MatchState::History& history) {
            if (!isInHistory(history, npc->profileId)) pool.push_back(npc->profileId);
        };
        if (npc->isReal()) {
            addUnlessRecent(pools.real, state.previousBatchRealNpcIds);
        } else if (npc->isNPCPremium()) {
            addUnlessRecent(pools.premium, state.previousBatchPremiumNpcIds);
        } else {
            addUnlessRecent(pools.fake, state.previousBatchFakeNpcIds);
        }
    }
    return pools;
}

bool MatchController::checkIfNPCReadyForBatch(const NPCProfile& npc) const {
    const MatchState& state = MatchState::get();
    const int npcId = npc.profileId;
    const bool mayBecomeCrush = state.shouldDisplayFTUECrushes && holds(state.possibleFTUECrushes, npcId);
    // An NPC is taken once swiped, while still in the deck, or when picked for the batch in the
    // making, which the saved state does not know of yet.
    const bool isInThisBatch =
        holds(state.swipedBatchNpcIds, npcId) || state.isNPCInCurrentBatch(npcId) || holds(pickedNPCs_, npcId);
    return npc.isAvailable() && !ActiveNPCsState::get().isNPCMatched(npcId) && !mayBecomeCrush && !isInThisBatch;
}

// The pool must not be empty, which the callers check. The NPC is removed, with any duplicates, so
// that one batch cannot draw it twice.
int MatchController::getRandomNPCFromPool(std::vector<int>& pool) {
    const int npcId = Random::shared().pick(pool);
    std::erase(pool, npcId);
    return npcId;
}

MatchController::Draw MatchController::getRandomNPCAndRefreshIfNeeded(std::vector<int>& pool,
                                                                      MatchState::History& history,
                                                                      std::string_view languageCode) const {
    // The language is not checked here, only during a refill. A caller who needs one must filter
    // the pool beforehand, as replaceNPCsForLanguage does.
    if (!pool.empty()) return {getRandomNPCFromPool(pool), /*refreshed=*/false};

    // The history is emptied even if nobody in it qualifies, and the draw still counts as
    // refreshed. Nobody drawn earlier from the same pools can return this way, because getNpcPools
    // left out everyone in the history.
    for (const std::set<int>& batch : std::exchange(history, {})) {
        for (int npcId : batch) {
            const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
            if (npc && checkIfNPCReadyForBatch(*npc) && npc->isNPCAvailableInLanguage(languageCode)) {
                pool.push_back(npcId);
            }
        }
    }
    return {pool.empty() ? kNobody : getRandomNPCFromPool(pool), /*refreshed=*/true};
}

int MatchController::drawFakeNPC(std::vector<int>& pool, std::string_view languageCode) {
    const Draw draw = getRandomNPCAndRefreshIfNeeded(pool, MatchState::get().previousBatchFakeNpcIds, languageCode);
    poolResets_.fakeNPCsReset |= draw.refreshed;
    return draw.npcId;
}

int MatchController::getRandomNPCFromPools(MatchType kind, MatchNpcPools& pools) {
    MatchState& state = MatchState::get();
    if (kind == MatchType::Premium) {
        const Draw draw = getRandomNPCAndRefreshIfNeeded(pools.premium, state.previousBatchPremiumNpcIds);
        poolResets_.premiumNPCsReset |= draw.refreshed;
        if (draw.npcId != kNobody) return draw.npcId;
    }
    // Reached by a Real draw, and by a Premium one that found nobody. The result is kNobody only
    // when the fakes have run out as well.
    if (kind != MatchType::Fake) {
        const Draw draw = getRandomNPCAndRefreshIfNeeded(pools.real, state.previousBatchRealNpcIds);
        poolResets_.realNPCsReset |= draw.refreshed;
        if (draw.npcId != kNobody) return draw.npcId;
    }
    return drawFakeNPC(pools.fake);
}

// Batches

MatchController::Batch MatchController::getBatch(int count) {
    MatchState& state = MatchState::get();
    // The parameter can only switch the fixed list off. Switching the parameter on again does not
    // revive a list that has ended.
    state.fixedBatchActive &= boolForKey(Parameters::get().getParameters(), "newFixedBatchesEnabled");
    if (state.fixedBatchActive) pickedNPCs_ = getFixedBatchNPCIds(count);

    // The fixed choices must be in pickedNPCs_ by now, since the pools are built inside this call
    // and checkIfNPCReadyForBatch leaves them out. For a count of 5 with 2 fixed, 3 are asked for.
    const Batch drawn = getBatchNPCIds(count - static_cast<int>(pickedNPCs_.size()));
    // Emptied only after the draw. If the ids stayed, they would count as taken in every later
    // check.
    Batch batch = std::exchange(pickedNPCs_, {});
    batch.insert(batch.end(), drawn.begin(), drawn.end());
    return batch;
}

MatchController::Batch MatchController::getBatchNPCIds(int count) {
    if (count < 1 || batchSubtypes_.empty()) return {};
    const Recipe& recipe = Random::shared().pick(batchSubtypes_);
    if (recipe.empty()) return {};

    // A recipe that stops short of this size gives its largest batch, and the rest follows with the next reload.
    const std::vector<MatchType>& kinds = recipe[std::min<std::size_t>(count, recipe.size()) - 1];
    MatchNpcPools pools = getNpcPools();
    Batch batch;
    // With a count of 3 and a recipe of 2 sizes, the second entry is used. Each kind in it gives
    // at most one card, as kNobody is negative and is dropped.
    for (MatchType kind : kinds) {
        if (const int npcId = getRandomNPCFromPools(kind, pools); npcId > 0) batch.push_back(npcId);
    }
    return batch;
}

MatchController::Batch MatchController::getFixedBatchNPCIds(int count) {
    MatchState& state = MatchState::get();
    const std::vector<int> fixed = intsForKey(Parameters::get().getParameters(), "fixedBatchNPCs");
    // A reference into the saved state, so the next call goes on where this one stopped.
    int& next = state.currentFixedBatchNPCIndex;

    Batch batch;
    // Matched NPCs are passed over for good. With the list 11, 12, 13, 14, a start at 1, a count
    // of 2 and 12 matched, the batch is 13 and 14. The index ends at 4, which also ends the fixed
    // list.
    for (next = std::max(next, 0); std::ssize(batch) < count && next < std::ssize(fixed); ++next) {
        if (!ActiveNPCsState::get().isNPCMatched(fixed[next])) batch.push_back(fixed[next]);
    }
    if (next >= std::ssize(fixed)) state.fixedBatchActive = false;
    return batch;
}

void MatchController::createFirstBatch(const std::vector<int>& chosenGenres) {
    // Only a player who is matched already when the first batch is dealt (one whose deck was empty at a login) has
    // anybody to leave out: a card would offer a match that she has.
    Batch batch;
    const ActiveNPCsState& npcs = ActiveNPCsState::get();
    std::ranges::copy_if(firstBatchNPCIds_, std::back_inserter(batch),
                         [&npcs](int id) { return !npcs.isNPCMatched(id); });
    MatchState::get().setFTUEBatch(batch);
    QRSMatch::get().createFirstBatch(chosenGenres);
}

void MatchController::updateFirstBatch(const std::vector<int>& chosenGenres) {
    // Also keeps the division below from dividing by zero.
    if (chosenGenres.empty()) return;
    const ValueVector& genres = valueVectorForKey(Parameters::get().getParameters(), "genres");
    const auto npcsOf = [&genres](int genre) {
        const bool exists = genre >= 0 && genre < std::ssize(genres);
        return exists ? intsForKey(genres[genre].asValueMap(), "npcIds") : std::vector<int>{};
    };

    // The length of the first genre's list sets the size for whichever genres were chosen.
    const std::size_t size = npcsOf(0).size();
    // Rounded up, so that the shares cover the size. For 10 cards and 3 genres the share is 4, and
    // the batch is filled to 4, 8 and then 10. Because the targets are running totals, a later
    // genre makes up for an earlier one that was short.
    const std::size_t share = (size + chosenGenres.size() - 1) / chosenGenres.size();
    Batch batch;
    for (std::size_t i = 0; i < chosenGenres.size(); ++i) {
        fillUp(batch, npcsOf(chosenGenres[i]), std::min(share * (i + 1), size));
    }
    // The standard list fills what is left, up to its own length. This has to come before the list
    // is overwritten below.
    fillUp(batch, firstBatchNPCIds_, firstBatchNPCIds_.size());

    firstBatchNPCIds_ = std::move(batch);
    createFirstBatch(chosenGenres);
}

// The deck

std::optional<int> MatchController::getNPCInBatchForIndex(int position) const {
    const Batch& deck = MatchState::get().unswipedBatchNpcIds;
    if (position < 0 || position >= std::ssize(deck)) return std::nullopt;
    return deck[position];
}

bool MatchController::isFullBatchGenerated() const {
    return MatchState::get().generatedNpcsCount >= maxBatchSize_;
}

void MatchController::addNPCToFront(int npcId, bool report) {
    if (report) QRSMatch::get().addNPCToFront(npcId, QRSTime::currentTimeServer());
    MatchState::get().addToBatchFront(npcId);
}

int MatchController::replaceNPCInBatch(int npcId) {
    MatchState& state = MatchState::get();
    const Batch& deck = state.unswipedBatchNpcIds;
    const auto card = std::ranges::find(deck, npcId);
    if (card == deck.end()) return 0;

    // The pools are built while the old card is still in the deck, so an NPC cannot be drawn as
    // its own replacement.
    std::vector<int> fakes = getNpcPools().fake;
    const int replacement = drawFakeNPC(fakes);
    state.replaceNPCInBatch(static_cast<int>(card - deck.begin()), replacement);
    return replacement;
}

void MatchController::replaceNPCsForLanguage(std::string_view languageCode) {
    MatchState& state = MatchState::get();
    const bool inFirstBatch = state.isInTutorialCycle(firstBatchCycleCount_);
    const Batch& batch = state.getBatch(firstBatchCycleCount_);
    std::vector<int> fakes = getNpcPools().fake;
    // drawFakeNPC hands out whoever is in the pool, so those who cannot be read in the language
    // have to go first.
    std::erase_if(fakes, [&](int npcId) { return lacksLanguage(npcId, languageCode); });

    bool modified = false;
    for (int position = 0; position < std::ssize(batch);) {
        // A replacement passes this test, and a card that has none makes way for the next.
        if (lacksLanguage(batch[position], languageCode)) {
            state.replaceLocalizationOnlyNPC(inFirstBatch, position, drawFakeNPC(fakes, languageCode));
            modified = true;
        } else {
            ++position;
        }
    }
    if (!modified) return;
    // The refills go out together with the changed batch and are then cleared, so the same refill
    // is not reported twice.
    QRSMatch::get().batchModified(batch, poolResets_);
    resetVariablesForQRS();
}

// Highlighted NPCs

std::optional<MatchController::HighlightedNPC> MatchController::getBatchHighlightedNPC() const {
    const bool hasRoom = std::ssize(UIGameState::get().highlightedNPCsInBatch) < maxHighlightedNPCsInBatch_;
    if (highlightedNPCAdded_ || MatchState::get().firstBatch || !hasRoom) return std::nullopt;

    const int daysPlayed = SessionState::get().getDaysPlayed();
    // The first due type that has somebody to show wins. A type whose NPCs are all shown or
    // matched gives null, and the next one is tried.
    for (const auto& [type, parameters] : highlightedNPCs_) {
        const bool isDue = parameters.batchPrioritizationEnabled && daysPlayed >= parameters.daysPlayedRequired;
        if (!isDue || !canAddHighlightedTypeNpcs(type)) continue;
        if (const NPCProfile* npc = getBatchHighlightedNPCForType(type, parameters)) return HighlightedNPC{type, npc};
    }
    return std::nullopt;
}

const NPCProfile* MatchController::getBatchHighlightedNPCForType(std::string_view type,
                                                                 const HighlightedNPCParameters& parameters) const {
    // Null when there is no record for the type, and then nobody is skipped as already shown.
    const std::vector<int>* shown = MatchState::get().getHighlightedNPCIdsShownForType(type);
    for (int npcId : parameters.profileIds) {
        if (shown && holds(*shown, npcId)) continue;
        if (type == kAICharactersType) {
            const AICharactersController& characters = AICharactersController::get();
            const AICharactersProfile* character = GameProfile::get().getProfile(npcId, tables::kAICharacters);
            if (character && !characters.isCharacterMatched(npcId) && characters.canMatchCharacter(*character)) {
                return character;
            }
        } else if (!ActiveNPCsState::get().isNPCMatched(npcId)) {
            return GameProfile::get().getNPCWithId(npcId);
        }
    }
    return nullptr;
}

void MatchController::addHighlightedNPCToBatch(std::string_view type, int npcId) {
    highlightedNPCAdded_ = true;
    // Takes the NPC's own card out of the deck, if it has one, so that it does not appear twice.
    // Done after the next line, this could replace the card just put on top.
    const int replacement = replaceNPCInBatch(npcId);
    MatchState::get().addToBatchFront(npcId);
    // The record by type keeps the NPC from being chosen again, while the list in UIGameState
    // counts against maxHighlightedNPCsInBatch_.
    MatchState::get().addHighlightedNPCShownForType(npcId, type);
    UIGameState::get().addHighlightedNPCsInBatch(npcId);
    QRSMatch::get().highlightedNPCShown(type, QRSTime::currentTimeServer(), npcId, replacement);
}
