/*
 * Tracks each NPC from a fresh match to an activated state, and from there to the unmatched ones
 * and back. States move between two maps, while `activatedNPCs_` holds the ids that count as
 * matched and `justMatchedNPCs` those that wait with a deadline. A change to one of these usually
 * needs its partner changed too, along with the lists in UIGameState, so the methods here do both.
 * Creating, unmatching and rematching also tell the ConversationController that the NPC was
 * interacted with.
 */
#include "npcs/state/ActiveNPCsState.h"

#include <algorithm>

#include "Base/saving/FieldList.h"
#include "engine/core/Log.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"

using namespace engine;

namespace {

const FactoryRegister<ActiveNPCsState> registration("ActiveNPCsState");

NPCState* findState(const ActiveNPCsState::States& states, int npcId) {
    const auto found = states.find(npcId);
    return found == states.end() ? nullptr : found->second.get();
}

/// Takes the NPC's state out of the map; null when it has none.
AutoManagedPtr<NPCState> takeState(ActiveNPCsState::States& states, int npcId) {
    // Extracting removes the entry without losing the state: the pointer returned holds it until
    // it is stored elsewhere or dropped.
    const auto entry = states.extract(npcId);
    return entry ? entry.mapped() : nullptr;
}

/// A state that the counterpart has already is kept. False when the old NPC has none.
bool handOver(ActiveNPCsState::States& states, int oldNpcId, int newNpcId) {
    const AutoManagedPtr<NPCState> state = takeState(states, oldNpcId);
    if (!state) return false;
    state->changeProfile(newNpcId);
    // When the counterpart has a state, nothing is inserted and the old NPC's is let go at the
    // end. The result is true all the same, since the old NPC had one.
    states.try_emplace(newNpcId, state);
    return true;
}

}  // namespace

void ActiveNPCsState::listFields(FieldList& field) {
    // A key that the save lacks leaves its states as they are.
    SavedStates activated(activatedNPCStates_.begin(), activatedNPCStates_.end());
    SavedStates unmatched(unmatchedNPCStates_.begin(), unmatchedNPCStates_.end());
    if (field.isReading()) {
        field("activatedNPCStates", activated);
        field("unmatchedNPCStates", unmatched);
    } else {
        field("activatedNPCStates", activatedNPCStates_);
        field("unmatchedNPCStates", unmatchedNPCStates_);
    }
    field("justMatchedNPCs", justMatchedNPCs);
    field("activatedNPCs", activatedNPCs_);
    field("lastSeenCounterpart", lastSeenCounterpart);
    if (!field.isReading()) return;

    // This has to follow the reading of `activatedNPCs`, as it strikes out the ids whose states
    // are dropped. Earlier, the saved ids would bring them back.
    keepStatesWithContent(activated, activatedNPCStates_);
    keepStatesWithContent(unmatched, unmatchedNPCStates_);
}

void ActiveNPCsState::keepStatesWithContent(SavedStates& saved, States& states) {
    states.clear();
    for (auto& [npcId, state] : saved) {
        // An entry is kept only if its state was read and has both its NPC and its love meter in
        // the content. Code elsewhere in this class uses the stored pointers without a null check.
        if (!state || !*state) {
            logWarning("NPC {} of the saved game has a state that this game does not read", npcId);
        } else if (!(*state)->npcProfile || !(*state)->loveMeterProfile) {
            logWarning("NPC {} of the saved game is not in the content", npcId);
        } else {
            states.emplace(npcId, std::move(*state));
            // Skips the erase below, which is for the dropped states.
            continue;
        }
        activatedNPCs_.erase(npcId);
    }
}

// Changes

void ActiveNPCsState::NPCJustMatched(int npcId, double deadline) {
    justMatchedNPCs.emplace_back(npcId, deadline);
    UIGameState::get().addToChatNowNPCs(npcId);
}

void ActiveNPCsState::removeFirstJustMatchedNPC() {
    if (justMatchedNPCs.empty()) return;
    // The id is read from the front entry, so this comes before the erase.
    UIGameState::get().removeChatNowNPC(justMatchedNPCs.front().first);
    justMatchedNPCs.erase(justMatchedNPCs.begin());
}

bool ActiveNPCsState::removeFromJustMatched(int npcId) {
    // Takes out every entry of the NPC. The result lets replaceNPC touch the chat list only if
    // there was one.
    return std::erase_if(justMatchedNPCs, [npcId](const JustMatchedNPC& entry) { return entry.first == npcId; }) > 0;
}

void ActiveNPCsState::createNPCState(const NPCProfile& npc, double now) {
    NPCState* state = getNPCState(npc.profileId);
    // An NPC that already has a state keeps it, and only the interaction is reported, so a
    // repeated call does not restart the story.
    if (!state) {
        state = NPCState::create(npc);
        activatedNPCStates_[npc.profileId] = state;
        activatedNPCs_.insert(npc.profileId);
        removeFromJustMatched(npc.profileId);
        UIGameState::get().addToActivatedButNotRead(npc.profileId, now);
    }
    ConversationController::get().NPCInteracted(*state, now);
}

void ActiveNPCsState::unmatchNPC(int npcId, double now) {
    // The local pointer keeps the state alive between the two maps. Without an activated state
    // nothing happens, and the NPC's id stays as it was.
    const AutoManagedPtr<NPCState> state = takeState(activatedNPCStates_, npcId);
    if (!state) return;
    state->onNPCUnmatched();
    activatedNPCs_.erase(npcId);
    unmatchedNPCStates_[npcId] = state;
    UIGameState::get().removeFromActivatedButNotRead(npcId);
    ConversationController::get().NPCInteracted(*state, now);
}

void ActiveNPCsState::rematchNPC(int npcId, double now) {
    // Done before the state is looked up, so an NPC without an unmatched state still counts as
    // matched. getAllMatchedNPCs can therefore list an id that has no state.
    activatedNPCs_.insert(npcId);
    removeFromJustMatched(npcId);
    NPCState* state = findState(unmatchedNPCStates_, npcId);
    if (!state) return;
    ConversationController::get().NPCInteracted(*state, now);
    activatedNPCStates_[npcId] = takeState(unmatchedNPCStates_, npcId);
}

void ActiveNPCsState::removeNPCState(int npcId) {
    // Looks among the unmatched only; an activated NPC is left alone, and resetNPCState is the one
    // for that.
    NPCState* state = findState(unmatchedNPCStates_, npcId);
    if (!state) return;
    // The history goes first, because erasing the entry may free the state.
    state->removeHistory();
    unmatchedNPCStates_.erase(npcId);
}

void ActiveNPCsState::resetNPCState(int npcId) {
    NPCState* state = getNPCState(npcId);
    if (!state) return;
    state->removeHistory();
    activatedNPCs_.erase(npcId);
    activatedNPCStates_.erase(npcId);
}

bool ActiveNPCsState::replaceNPC(int oldNpcId, int newNpcId) {
    // The activated states are tried first, and the unmatched ones only if the old NPC is not
    // there. The result tells the caller which it was.
    const bool wasActive = handOver(activatedNPCStates_, oldNpcId, newNpcId);
    if (wasActive) {
        activatedNPCs_.erase(oldNpcId);
        activatedNPCs_.insert(newNpcId);
    } else {
        handOver(unmatchedNPCStates_, oldNpcId, newNpcId);
    }
    if (removeFromJustMatched(oldNpcId)) UIGameState::get().removeChatNowNPC(oldNpcId);
    // Only the latest swap is remembered. Replacing 5 by 9 stores 9 -> 5; going back stores 5 -> 9
    // and erases the entry of 9.
    lastSeenCounterpart[newNpcId] = oldNpcId;
    lastSeenCounterpart.erase(oldNpcId);
    return wasActive;
}

// Queries

NPCState* ActiveNPCsState::getNPCState(int npcId, bool includeUnmatched) const {
    NPCState* state = findState(activatedNPCStates_, npcId);
    // The condition is `state || !includeUnmatched` as a whole, so an activated state wins and the
    // unmatched ones are searched only on request.
    return state || !includeUnmatched ? state : findState(unmatchedNPCStates_, npcId);
}

std::vector<AutoManagedPtr<NPCState>> ActiveNPCsState::getActivatedNPCStatesVector() const {
    // These pointers own their states, so the caller can go through the list while NPCs are
    // unmatched or reset. getAllExistingNPCStates gives plain pointers, which are good only as
    // long as the states are held elsewhere.
    std::vector<AutoManagedPtr<NPCState>> states;
    for (const auto& [npcId, state] : activatedNPCStates_) states.push_back(state);
    return states;
}

std::vector<NPCState*> ActiveNPCsState::getAllExistingNPCStates() const {
    std::vector<NPCState*> states;
    for (const auto& [npcId, state] : activatedNPCStates_) states.push_back(state);
    for (const auto& [npcId, state] : unmatchedNPCStates_) states.push_back(state);
    return states;
}

std::vector<int> ActiveNPCsState::getAllMatchedNPCs() const {
    std::vector<int> npcIds(activatedNPCs_.begin(), activatedNPCs_.end());
    // Nothing is filtered here. An id is not listed twice after activation because createNPCState
    // and rematchNPC take it off the just matched.
    for (const auto& [npcId, deadline] : justMatchedNPCs) npcIds.push_back(npcId);
    return npcIds;
}

bool ActiveNPCsState::isNPCJustMatched(int npcId) const {
    return std::ranges::find(justMatchedNPCs, npcId, &JustMatchedNPC::first) != justMatchedNPCs.end();
}

int ActiveNPCsState::getOnlineNPCCount() const {
    return static_cast<int>(
        std::ranges::count_if(activatedNPCStates_, [](const auto& entry) { return entry.second->isNPCOnline(); }));
}

int ActiveNPCsState::getCollectedIntimacyStatusesCount() const {
    int statuses = 0;
    // Unmatched NPCs count here, unlike in getOnlineNPCCount, which looks at the activated ones.
    for (const NPCState* state : getAllExistingNPCStates()) statuses += state->getCollectedIntimacyStatusesCount();
    return statuses;
}

bool ActiveNPCsState::isFirstEntranceToStory(int npcId) const {
    const NPCState* state = getNPCState(npcId);
    if (!state) return true;
    if (state->readingBonusScene || state->getConversationIndex() != 0) return false;
    // At index 0 the player may have begun the first chapter without finishing it. A stored
    // conversation state shows that, and makes this false.
    return !ActiveConversationsState::get().getConversationState(state->getConversationIdForIndex(0));
}

void ActiveNPCsState::addDLCIds(std::set<int>& ids) const {
    for (const auto& [npcId, state] : activatedNPCStates_) state->addDLCIds(ids);
}
