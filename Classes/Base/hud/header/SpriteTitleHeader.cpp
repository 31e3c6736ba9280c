/*
 * Centres one picture in the title holder of a loaded layout; if the picture can't be created, the
 * holder stays empty and init still succeeds.
 */
#include "Base/hud/header/SpriteTitleHeader.h"

#include "engine/render/Sprite.h"

using namespace engine;

SpriteTitleHeader* SpriteTitleHeader::create(std::string_view pictureFile, Size size) {
    return createObjectFunction<SpriteTitleHeader>(pictureFile, size);
}

bool SpriteTitleHeader::init(std::string_view pictureFile, Size size) {
    if (!initScreen("SpriteTitleHeader.plist", {.size = size})) return false;
    if (Sprite* title = Sprite::create(pictureFile)) {
        Node& holder = node("titleSpriteParent");
        title->setPosition(holder.getContentSize().center());
        title->setScale(ipadRetinaScaleFactor);
        holder.addChild(title);
    }
    return true;
}

bool SpriteTitleHeader::onTouchBegan(const Touch& touch) {
    // Only the root's area counts, whatever the size of the picture.
    return isTouchWithinNode(touch, rootNode());
}
