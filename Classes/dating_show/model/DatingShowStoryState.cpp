/*
 * Keeps one show's progress as a list of chapter records in playing order and answers questions
 * about the show by going over that list. createConversationState opens a chapter,
 * onDatingShowConversationEnd moves the index on and starts the cooldown, and
 * onDatingShowConversationUnlocked clears it. Totals and latest values are worked out on each
 * call, so dropping a record also takes back what that chapter decided. The active record is found
 * by activeConversationIndex, so a record's position has to match its chapter's index.
 */
#include "dating_show/model/DatingShowStoryState.h"

#include <algorithm>
#include <ranges>

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "avatar/looks/CharacterProfile.h"
#include "story/conversation/ConversationState.h"

namespace {

const FactoryRegister<DatingShowStoryState> registration("DatingShowStoryState");

}  // namespace

void DatingShowStoryState::removeActiveConversationState() {
    activeConversationState = nullptr;
}

void DatingShowStoryState::createConversationState(int conversationId, const std::vector<int>& characterIds) {
    activeConversationState = ConversationState::create(conversationId);
    for (const int id : characterIds) {
        // An id without a character profile is skipped, and that contestant gets no look here.
        if (const CharacterProfile* character = GameProfile::get().getCharacterWithId(id))
            activeConversationState->setCharacterLook(character->profileId, character->getLookCopy());
    }
    // Comparing with the last record is enough, since a chapter in progress is the newest one.
    // With records for conversations 11 and 12, entering 12 again adds nothing, while entering 13
    // appends a third record at index 2.
    const bool resumed =
        !datingShowConversationStates.empty() && datingShowConversationStates.back().conversationId == conversationId;
    if (!resumed) datingShowConversationStates.emplace_back(conversationId);
}

// The pointer leads into the vector, so it must not be kept across createConversationState or a
// reset, which can move or remove the records.
DatingShowConversationState* DatingShowStoryState::getDatingShowConversationStateForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(datingShowConversationStates.size())) return nullptr;
    return &datingShowConversationStates[static_cast<std::size_t>(index)];
}

const DatingShowConversationState* DatingShowStoryState::getDatingShowConversationStateForIndex(int index) const {
    return const_cast<DatingShowStoryState*>(this)->getDatingShowConversationStateForIndex(index);
}

int DatingShowStoryState::getActiveConversationId() const {
    return activeConversationState ? activeConversationState->conversationId : -1;
}

void DatingShowStoryState::onDatingShowConversationEnd(double time) {
    // A start time other than 0 means that a countdown is already running, and it keeps its
    // earlier start.
    if (nextConversationUnlockStartTimestamp == 0) nextConversationUnlockStartTimestamp = time;
    // The index can now lie one past the last record: after the first chapter it is 1 with one
    // record, and the active record is null until createConversationState adds it.
    ++activeConversationIndex;
}

void DatingShowStoryState::onDatingShowConversationUnlocked(int index) {
    lastUnlockedConversationIndex = index;
    nextConversationUnlockStartTimestamp = 0;
}

void DatingShowStoryState::resetToStartOfConversationIndex(int index) {
    if (index < 0 || index >= static_cast<int>(datingShowConversationStates.size())) return;
    removeActiveConversationState();
    activeConversationIndex = index;
    // Keeps the records before the index: with three records and index 1, record 0 stays and 1 and
    // 2 go, along with their love points, eliminations and notes.
    datingShowConversationStates.resize(static_cast<std::size_t>(index));
}

int DatingShowStoryState::getLovePointsForNPCId(int characterId) const {
    int total = 0;
    for (const DatingShowConversationState& chapter : datingShowConversationStates)
        total += chapter.getLovePointsForNPCId(characterId);
    return total;
}

bool DatingShowStoryState::isNPCEliminated(int characterId) const {
    return std::ranges::any_of(datingShowConversationStates, [characterId](const DatingShowConversationState& chapter) {
        return chapter.eliminatedNPCIds.contains(characterId);
    });
}

bool DatingShowStoryState::isBonusSceneUnlocked() const {
    return std::ranges::any_of(datingShowConversationStates, &DatingShowConversationState::bonusSceneUnlocked);
}

// Takes the field as a member pointer, so that the getters below share one backward search. If the
// chapters hold 5, nothing, 7, nothing, the result is 7; if none has a value, it is empty.
std::optional<int> DatingShowStoryState::latest(std::optional<int> DatingShowConversationState::*member) const {
    for (const DatingShowConversationState& chapter : std::views::reverse(datingShowConversationStates)) {
        if (chapter.*member) return chapter.*member;
    }
    return std::nullopt;
}

std::optional<int> DatingShowStoryState::getWearingPlayerOutfitId() const {
    return latest(&DatingShowConversationState::wearingPlayerOutfitId);
}

std::optional<int> DatingShowStoryState::getWearingPlayerHairstyleId() const {
    return latest(&DatingShowConversationState::wearingPlayerHairstyleId);
}

std::optional<int> DatingShowStoryState::getChosenPlayerOutfitId() const {
    return latest(&DatingShowConversationState::chosenPlayerOutfitId);
}

std::optional<int> DatingShowStoryState::getChosenPlayerHairstyleId() const {
    return latest(&DatingShowConversationState::chosenPlayerHairstyleId);
}

std::optional<int> DatingShowStoryState::getFinalChoiceNPCId() const {
    return latest(&DatingShowConversationState::finalChoiceNPCId);
}

const std::string* DatingShowStoryState::findLatestNote(std::string_view key) const {
    for (const DatingShowConversationState& chapter : std::views::reverse(datingShowConversationStates)) {
        // The map's transparent comparison lets find take the string_view without building a
        // string. The returned pointer belongs to the record and lasts no longer than it.
        if (const auto found = chapter.notes.find(key); found != chapter.notes.end()) return &found->second;
    }
    return nullptr;
}

void DatingShowStoryState::listFields(FieldList& field) {
    field("datingShowId", datingShowId);
    field("boughtChoices", boughtChoices);
    field.unlessEmpty("activeConversationState", activeConversationState);
    field("datingShowConversationStates", datingShowConversationStates);
    field("activeConversationIndex", activeConversationIndex);
    field("lastUnlockedConversationIndex", lastUnlockedConversationIndex);
    field("nextConversationUnlockStartTimestamp", nextConversationUnlockStartTimestamp);
}
