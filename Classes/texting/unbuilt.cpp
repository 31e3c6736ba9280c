// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "texting/chats/ChatController.h"
#include "texting/chats/StoriesTabbedMenu.h"
#include "texting/history/ChatMessages.h"
#include "texting/history/ChatStorageController.h"
#include "texting/thread/TextingMenu.h"
#include "texting/thread/TextingMenuHeader.h"

void ChatController::onEnterForeground() {}

// The parameters are ignored and no menu is made, so a caller has to expect null.
StoriesTabbedMenu* StoriesTabbedMenu::create(const StoriesTabParameters*) {
    return nullptr;
}

void ChatMessages::loadForQRS(const engine::ValueMap&) {}

// Null whatever the argument: a caller has to test the result before using it.
TextingMenu* TextingMenu::get(bool) {
    return nullptr;
}
// A line takes no time to type, whatever its text.
float TextingMenu::getBubbleTypingSpeed(const StoryInstructionProfileDialogueLineTexting&) const {
    return 0;
}

TextingMenuHeader* TextingMenuHeader::create(NPCState*, engine::Size) {
    return nullptr;
}
float TextingMenuHeader::getAvatarCenterOffsetFromTop() {
    return 0;
}
const NPCProfile* ChatController::getCurrentNPCMenuProfile() const {
    return nullptr;
}
ChatMessages::~ChatMessages() = default;
ChatMessages::ChatMessages() = default;
// No chapter yields any text to store.
std::string ChatMessages::pack(int, int) {
    return {};
}
// This one does work: it hands out a reference into stories_, so what a caller changes through it
// stays in this object, although save writes nothing.
ChatMessages::Messages& ChatMessages::get(int storyId, int chapterIndex) {
    return stories_[storyId][chapterIndex];
}
void ChatMessages::save(int, int, const Messages*) {}
void ChatMessages::clear(int) {}
void ChatMessages::clear(int, int) {}
// The empty map says that no chapter's messages were moved.
std::map<int, std::string> ChatMessages::switchMessagesToNewNPC(int, int, int) {
    return {};
}
void ChatStorageController::removeChatHistory(int) {}
