/*
 * Puts the name and face of an AI character above its chat and turns a tap on the face into the
 * character's profile menu. init loads the layout first and stores the character before it fills
 * in the name and the avatar, since both read the stored pointer. The character is kept by address
 * and not copied, so it must outlive the header.
 */
#include "ai_characters/chat/AITextingMenuHeader.h"

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/nodes/LabelLayout.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "npcs/gallery/GalleryTab.h"
#include "npcs/profile/NPCProfileMenuFull.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

AITextingMenuHeader* AITextingMenuHeader::create(const AICharactersProfile* character, Size size) {
    return character ? createObjectFunction<AITextingMenuHeader>(*character, size) : nullptr;
}

bool AITextingMenuHeader::init(const AICharactersProfile& character, Size size) {
    if (!initScreen("AITextingMenuHeader.plist", {.size = size})) return false;
    characterProfile = &character;
    setNameAppearance();
    setAvatarAppearance();
    return true;
}

void AITextingMenuHeader::setNameAppearance() {
    auto& label = node<Label>("nameLabel");
    setLabel("nameLabel", characterProfile->name);
    // The label is as wide as its text but at most as wide as its parent: in a parent of 150, a
    // text of 90 gives 90 and a text of 180 gives 150.
    const float width = std::min(label.getParent()->getContentSize().width, getLabelTextWidth(label));
    if (label.getDimensions().width != width) label.setDimensions(width, label.getDimensions().height);
}

void AITextingMenuHeader::setAvatarAppearance() {
    Sprite* avatar = AvatarCreator::getNPCAvatar(*characterProfile, "header_center_avatar_mask.webp");
    if (!avatar) return;
    Node& holder = node("avatarPlaceholder");
    avatar->setScale(holder.getContentSize().width / avatar->getContentSize().width);
    avatar->setPosition(holder.getContentSize().center());
    // Without this a second call would stack one face on another. It comes after the null check,
    // so a picture that can't be made leaves the holder as it was.
    holder.removeAllChildren();
    holder.addChild(avatar);
}

Handler AITextingMenuHeader::getHandleForSelector(std::string_view name) {
    return select(name, {{"avatarClicked", &AITextingMenuHeader::avatarClicked}});
}

bool AITextingMenuHeader::onTouchBegan(const Touch& touch) {
    return isTouchWithinNode(touch, rootNode());
}

void AITextingMenuHeader::avatarClicked() {
    HudLayer::get().clearAllPopups();
    postNotification(kNotificationAvatarClicked);
    HudLayer::get().showMenu(NPCProfileMenuFull::create(*characterProfile, GalleryTab::Photos, MenuOpenCause::Direct),
                             Show::AtOnce);
}
