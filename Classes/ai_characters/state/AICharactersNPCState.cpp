/*
 * Keeps the progress of one chat: a saved count of finished exchanges beside the unsaved list of
 * those loaded in this run. Older exchanges join the list at the front and new ones at the back,
 * so it stays oldest first. The difference between count and list tells how much is still to be
 * fetched.
 */
#include "ai_characters/state/AICharactersNPCState.h"

#include <iterator>

#include "Base/saving/FieldList.h"
#include "Base/util/Encryption.h"

using orvautils::encryption::base64Decode;
using orvautils::encryption::base64Encode;

namespace {

const FactoryRegister<AICharactersNPCState> registration("AICharactersNPCState");

/// The file holds the text in base64; the member holds it plain.
void base64Field(FieldList& field, std::string_view key, std::string& text) {
    std::string stored = base64Encode(text);
    field(key, stored);
    // Only a read changes the member; when writing, the encoded copy is simply dropped.
    if (field.isReading()) text = stored.empty() ? std::string() : base64Decode(stored);
}

}  // namespace

int AICharactersNPCState::getMissingInteractionsCount() const {
    // With 12 finished and 5 loaded, 7 are missing. The cast keeps the subtraction signed; with
    // size_t a negative result would wrap to a huge number.
    return finishedInteractionsCount - static_cast<int>(loadedInteractions.size());
}

bool AICharactersNPCState::wereLatestInteractionsLoaded() const {
    return finishedInteractionsCount <= 0 || !loadedInteractions.empty();
}

// The finished count stays as it is, since it already includes these exchanges.
void AICharactersNPCState::olderInteractionsLoaded(std::vector<AICharactersInteraction> older) {
    loadedInteractions.insert(loadedInteractions.begin(), std::make_move_iterator(older.begin()),
                              std::make_move_iterator(older.end()));
}

void AICharactersNPCState::interactionFinished(double timestamp, AICharactersInteraction interaction) {
    lastInteractionTimestamp = timestamp;
    // Must come before the move below, which empties `interaction`. An exchange without answers
    // keeps the earlier message.
    if (!interaction.aiMessages.empty()) lastAIMessage = interaction.aiMessages.back();
    loadedInteractions.push_back(std::move(interaction));
    // List and count grow together, so the number missing does not change: 12 - 5 and 13 - 6 are
    // both 7.
    ++finishedInteractionsCount;
    offeredChoices.clear();
}

void AICharactersNPCState::resetProgress(double time) {
    lastInteractionTimestamp = time;
    lastAIMessage.clear();
    lastSentTriggerName.clear();
    finishedInteractionsCount = 0;
    ++storyResetCount;
    loadedInteractions.clear();
    offeredChoices.clear();
}

void AICharactersNPCState::listFields(FieldList& field) {
    field("aiCharacterId", aiCharacterId);
    field("lastInteractionTimestamp", lastInteractionTimestamp);
    base64Field(field, "lastAIMessage", lastAIMessage);
    field("finishedInteractionsCount", finishedInteractionsCount);
    field("storyResetCount", storyResetCount);
    field("lastSentTriggerName", lastSentTriggerName);
    std::vector<std::string> choices;
    for (const std::string& choice : offeredChoices) choices.push_back(base64Encode(choice));
    field("offeredChoices", choices);
    if (field.isReading()) {
        // Without this the choices read would be added to those already in the member.
        offeredChoices.clear();
        for (const std::string& choice : choices) offeredChoices.push_back(base64Decode(choice));
    }
}
