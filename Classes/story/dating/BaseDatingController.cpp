/*
 * Stores and expands story notes, and passes a character choice on to the menu of the conversation
 * being read.
 */
#include "story/dating/BaseDatingController.h"

#include "Base/util/StringHelpers.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationState.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationMenu.h"

const std::string& BaseDatingController::updateNote(Notes& notes, const std::string& key, const std::string& value,
                                                    bool addNumbers) {
    std::string& stored = notes[key];
    const auto before = leadingInteger(stored);
    const auto gain = leadingInteger(value);
    // Adds "5" and "3" to "8"; if either has no number, as with a new key, the value replaces the
    // old one. The sum is 64-bit so that large numbers do not overflow.
    return stored = addNumbers && before && gain ? std::to_string(int64_t{*before} + *gain) : value;
}

void BaseDatingController::expandNotes(std::string& text) const {
    expandNotesWhole(text);
    // The name is fitted last, since it appears only after expansion.
    PlayerState::get().fitName(text);
}

void BaseDatingController::expandNotesWhole(std::string& text) const {
    replacePlaceholders(text, [this](const std::string& key) { return expandNotesForKey(key); });
}

void BaseDatingController::chooseCharacter(const StoryInstructionProfileChooseCharacter& choice,
                                           std::function<void(int)> onPicked) {
    // Needs an active conversation with an engine and a menu.
    getActiveConversationState()->getEngine()->getMenu()->showChooseCharacter(choice, std::move(onPicked));
}
