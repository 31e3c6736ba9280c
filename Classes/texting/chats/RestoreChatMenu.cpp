/*
 * A popup in which the player pays gems to keep a chat or lets it go. init fills the layout and
 * starts listening for lapsed matches, and getHandleForSelector ties the layout's button names to
 * the two choices.
 */
#include "texting/chats/RestoreChatMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/spending/PurchaseUtilities.h"
#include "texting/chats/ChatAvatar.h"
#include "texting/chats/ChatController.h"

RestoreChatMenu* RestoreChatMenu::create(int npcId) {
    return engine::createObjectFunction<RestoreChatMenu>(npcId);
}

bool RestoreChatMenu::init(int npcId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc || !initPopup("RestoreChatPopup.plist", {.entrance = Entrance::None, .exit = Exit::AtOnce})) return false;
    shownAsPopup = true;
    npcId_ = npcId;
    // Read once and kept, so that the label, the analytics and the purchase use the same price. A
    // missing parameter gives 0.
    gemCost_ = tryGetInt(MatchController::getParameters(), "keepChatGemCost").value_or(0);

    showChatAvatar(node("avatarNode"), *npc, "chat_match_mask.webp");
    setLabel("nameLabel", npc->name);
    setLabel("keepChatGemAmount", LocalizedText::createFromInteger(gemCost_));
    // The match may lapse while the popup is open, which leaves nothing to decide.
    addObserver(kNotificationJustMatchedNPCsUpdated, &RestoreChatMenu::onNPCUnmatched);
    return true;
}

Handler RestoreChatMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"keepChat", &RestoreChatMenu::keepChat}, {"loseChat", &RestoreChatMenu::loseChat}});
}

// Either choice opens the story, and that closes the popup.

void RestoreChatMenu::keepChat() {
    AnalyticsController::chatHeartsMessageTapped(npcId_, gemCost_);
    PurchaseUtilities::keepChat(npcId_, gemCost_);
}

void RestoreChatMenu::loseChat() {
    MatchController::get().loseChat(npcId_);
}

void RestoreChatMenu::onNPCUnmatched(int npcId) {
    // The notification goes out for other NPCs too, and those must not close this popup.
    if (npcId == npcId_) exitMenu();
}
