// What matching calls in other features that is not built yet. Each body gives way to the real one.

#include "store/spending/PurchaseUtilities.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "texting/chats/ChatController.h"
#include "texting/chats/RestoreChatMenu.h"

[[gnu::weak]] void ChatController::closeActiveNPCMenu(int) {}
[[gnu::weak]] void ChatController::npcJustMatched(int, double) {}
[[gnu::weak]] void ChatController::unmatchNPC(int, bool) {}
[[gnu::weak]] RestoreChatMenu* RestoreChatMenu::create(int) {
    return nullptr;
}
