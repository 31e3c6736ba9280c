/*
 * Fits an NPC's picture into a holder node, replacing what was there.
 */
#include "texting/chats/ChatAvatar.h"

#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"

using namespace engine;

void showChatAvatar(Node& holder, const NPCProfile& npc, std::string_view mask, bool grayscale) {
    holder.removeAllChildren();
    Node* avatar = AvatarCreator::getNPCAvatar(npc, mask, grayscale);
    if (!avatar || avatar->getContentSize().isEmpty()) return;

    // A holder 120 wide and a picture 240 wide give 0.5. The check above keeps an empty picture
    // out of this division.
    avatar->setScale(holder.getContentSize().width / avatar->getContentSize().width);
    avatar->setAnchorPoint(anchor::kCenter);
    avatar->setPosition(holder.getContentSize().center());
    holder.addChild(avatar);
}
