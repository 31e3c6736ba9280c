/*
 * Edits one note of the NPC whose conversation is active. init swaps two labels of the layout for
 * edit boxes, and saveClicked reads both, changes the NPC's notes directly and closes the popup.
 * The NPC is looked up at the moment of saving, not when the popup opens.
 */
#include "settings/debug/DebugModifyNotePopup.h"

#include "Base/touch/TextEntry.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "npcs/state/NPCState.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace {

constexpr int kLongestText = 64;

}  // namespace

DebugModifyNotePopup* DebugModifyNotePopup::create() {
    return createObjectFunction<DebugModifyNotePopup>();
}

bool DebugModifyNotePopup::init() {
    if (!initPopup("DebugModifyNotePopup.plist")) return false;
    nameField_ = replaceLabelWithEditBox(node<Label>("noteNameLabel"), {}, kLongestText, /*allowEmoji=*/false);
    valueField_ = replaceLabelWithEditBox(node<Label>("noteValueLabel"), {}, kLongestText, /*allowEmoji=*/false);
    nameField_->setName("noteNameEditBox");
    valueField_->setName("noteValueEditBox");
    return true;
}

Handler DebugModifyNotePopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"saveClicked", &DebugModifyNotePopup::saveClicked}}, &DebugModifyNotePopup::exitMenu);
}

void DebugModifyNotePopup::saveClicked() {
    NPCState* npc = StoryReadingController::get().getRegularConversationActiveNPCState();
    const std::string& name = nameField_->getString();
    const std::string& value = valueField_->getString();
    // Without an active NPC or a name nothing is written, and the popup still closes without a
    // message.
    if (npc && !name.empty()) {
        if (value.empty()) {
            npc->notes.erase(name);
        } else {
            // An existing note of this name is overwritten.
            npc->notes[name] = value;
        }
    }
    exitMenu();
}
