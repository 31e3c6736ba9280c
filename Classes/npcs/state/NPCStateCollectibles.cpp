/*
 * Tracks which of an NPC's collectibles are on offer, not yet looked at, or bought, and answers
 * how many there are of each type. The sets of ids are the saved truth; the unseen sets and bought
 * counts by type are derived from them and must change along with them. Discovering adds an id to
 * the unseen ones, and buying marks it seen, takes it off offer and counts it.
 */
#include <algorithm>

#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "store/rewards/RewardType.h"

void NPCState::addGemsSpent(int gems) {
    gemsSpent += gems;
    // Sends the running total and not the gain, hence the flag: spending 30 and then 20 sends 30
    // and then 50.
    sendEventNotification("currencySpentInNPC", gemsSpent, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
}

bool NPCState::isCollectibleDiscovered(int id, CollectibleKind kind) const {
    // A purchase ends the offer for both groups: here by this test, below because buying erases
    // the id from the discovered set.
    if (kind == CollectibleKind::Image || kind == CollectibleKind::Video) return !isCollectibleBought(id);
    return discoveredCollectibles_.contains(id);
}

bool NPCState::addToDiscoveredCollectibles(int id, bool skipDiscovered) {
    // With `skipDiscovered` the insertion is never reached, so the set stays as it is and the
    // answer is true.
    const bool isNew = skipDiscovered || discoveredCollectibles_.insert(id).second;
    unseenCollectibles_.insert(id);
    addUnseenCollectibleToTypeSet(id);
    return isNew;
}

void NPCState::addToBoughtCollectibles(int id) {
    collectibleSeen(id);
    discoveredCollectibles_.erase(id);
    // The count has no memory of ids, so it may rise only when the id is new to the set. The
    // notification goes out for a repeated purchase as well.
    if (boughtCollectibles_.insert(id).second) increaseBoughtCountForCollectible(id);
    postNotification(kNotificationCollectibleBought, id);
}

void NPCState::collectibleSeen(int id) {
    unseenCollectibles_.erase(id);
    // Goes through all types instead of looking up the collectible's own, so it also works for an
    // id without a profile.
    for (auto& [type, unseen] : unseenByType_) unseen.erase(id);
    postNotification(kNotificationCollectibleSeen, SeenCollectible{getNPCId(), id});
}

void NPCState::addUnseenCollectibleToTypeSet(int id) {
    // An id that the content lacks stays in the saved set but is counted under no type.
    if (const auto* collectible = CollectibleProfile::find(id)) unseenByType_[collectible->getCategory()].insert(id);
}

void NPCState::increaseBoughtCountForCollectible(int id) {
    if (const auto* collectible = CollectibleProfile::find(id)) ++boughtCountByType_[collectible->getCategory()];
}

int NPCState::getBoughtCount(CollectibleType type) const {
    const auto found = boughtCountByType_.find(type);
    return found == boughtCountByType_.end() ? 0 : found->second;
}

int NPCState::getBoughtCollectiblesTypeCount(RewardType type) const {
    switch (type) {
        case RewardType::Image: return getBoughtCount(CollectibleType::Photo);
        case RewardType::Video: return getBoughtCount(CollectibleType::Video);
        case RewardType::Audio: return getBoughtCount(CollectibleType::Audio);
        default: return 0;
    }
}

int NPCState::getUnseenCount(CollectibleType type) const {
    const auto found = unseenByType_.find(type);
    return found == unseenByType_.end() ? 0 : static_cast<int>(found->second.size());
}

float NPCState::getProfileCompletedPercentage() const {
    const int total = npcProfile->getCollectiblesCount();
    // Multiplying before the whole-number division keeps the fraction: 2 of 3 gives 200 / 3 = 66,
    // rounded down.
    const int wholePercent = total == 0 ? 0 : static_cast<int>(boughtCollectibles_.size()) * 100 / total;
    return static_cast<float>(wholePercent);
}

bool NPCState::isAspirationMissedOnADate() const {
    // Both sets are sorted, as the algorithm requires. With 4 and 7 missed and only 4 bought this
    // is true; buying 7 makes it false, and so does having missed none.
    return !std::ranges::includes(boughtCollectibles_, aspirationsMissedOnADate);
}

void NPCState::addDLCIds(std::set<int>& ids) const {
    for (const std::set<int>* collectibles : {&boughtCollectibles_, &discoveredCollectibles_}) {
        for (const int id : *collectibles) {
            if (const auto* collectible = CollectibleProfile::find(id)) collectible->addDLCIds(ids);
        }
    }
}
