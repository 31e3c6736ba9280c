/*
 * Fits a masked avatar sprite into a placeholder node.
 */
#include "npcs/profile/NPCAvatar.h"

#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"

using namespace engine;

void addNPCAvatar(Node& placeholder, const NPCProfile& npc, std::string_view mask) {
    Sprite* avatar = AvatarCreator::getNPCAvatar(npc, mask);
    const float width = avatar->getContentSize().width;
    // An avatar 200 wide in a placeholder 100 wide is scaled by 0.5. A zero width would mean
    // dividing by zero.
    if (width > 0) avatar->setScale(placeholder.getContentSize().width / width);
    avatar->setAnchorPoint(anchor::kCenter);
    avatar->setPosition(placeholder.getContentSize().center());
    placeholder.addChild(avatar);
}
