// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "texting/chats/ChatController.h"
#include "texting/chats/StoriesTabbedMenu.h"
#include "texting/history/ChatMessages.h"
#include "texting/thread/TextingMenu.h"
#include "texting/thread/TextingMenuHeader.h"

void ChatController::onEnterForeground() {}

StoriesTabbedMenu* StoriesTabbedMenu::create(const StoriesTabParameters*) {
    return nullptr;
}

void ChatMessages::loadForQRS(const engine::ValueMap&) {}

TextingMenu* TextingMenu::get(bool) {
    return nullptr;
}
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
