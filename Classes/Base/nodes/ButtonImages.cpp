/*
 * Swaps the pictures of a menu item while keeping its look and touch size. The variants build on
 * one another and end in setNormalImage, so the normal picture is replaced last.
 */
#include "Base/nodes/ButtonImages.h"

#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemSprite.h"

using namespace engine;

namespace {

Node* scaledLike(const MenuItemSprite& item, Node* image) {
    // A button whose normal picture is scaled to 0.5 gets new ones at 0.5; without a normal
    // picture the scale is 1. A null image passes through.
    if (image) image->setScale(item.getNormalImage() ? item.getNormalImage()->getScale() : 1);
    return image;
}

}  // namespace

void setNormalImage(MenuItemSprite& item, Node* normal) {
    // Saved beforehand and restored afterwards, so that a picture of another size cannot change
    // the button's.
    const Size size = item.getContentSize();
    item.setNormalImage(scaledLike(item, normal));
    item.setContentSize(size);
}

void setNormalAndSelectedImage(MenuItemSprite& item, Node* normal, Node* selected) {
    // Set while the item still has its old normal picture, from which scaledLike reads the scale.
    item.setSelectedImage(scaledLike(item, selected));
    setNormalImage(item, normal);
}

void setNormalAndSelectedImageByName(MenuItemSprite& item, std::string_view normal, std::string_view selected) {
    setNormalAndSelectedImage(item, Sprite::create(normal), Sprite::create(selected));
}

void setMenuItemImages(MenuItemSprite& item, Node* normal, Node* selected, Node* disabled) {
    item.setDisabledImage(scaledLike(item, disabled));
    setNormalAndSelectedImage(item, normal, selected);
}

void setMenuItemImagesByName(MenuItemSprite& item, std::string_view normal, std::string_view selected,
                             std::string_view disabled) {
    setMenuItemImages(item, Sprite::create(normal), Sprite::create(selected), Sprite::create(disabled));
}
