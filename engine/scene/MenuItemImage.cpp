/*
 * Turns file names into sprites and hands them to `MenuItemSprite`, which owns the choice of the
 * picture to show.
 */
#include "engine/scene/MenuItemImage.h"

#include <utility>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

Sprite* picture(std::string_view fileName) {
    return fileName.empty() ? nullptr : Sprite::create(fileName);
}

Sprite* localizedPicture(std::string_view fileName) {
    // A name without a localized file becomes an empty one, and so null.
    return fileName.empty() ? nullptr : picture(Sprite::localizedFileName(fileName).value_or(""));
}

}  // namespace

MenuItemImage* MenuItemImage::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                     Callback callback) {
    return createObjectFunction<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init(std::string_view normal, std::string_view selected, std::string_view disabled,
                         Callback callback) {
    return MenuItemSprite::init(picture(normal), picture(selected), picture(disabled), std::move(callback));
}

void MenuItemImage::setLocalizedTexture(std::string_view normal, std::string_view selected, std::string_view disabled) {
    // Null here means that the picture in use stays. If only the normal one is localized, the
    // selected and disabled ones remain as they were.
    if (Sprite* image = localizedPicture(normal)) setNormalImage(image);
    if (Sprite* image = localizedPicture(selected)) setSelectedImage(image);
    if (Sprite* image = localizedPicture(disabled)) setDisabledImage(image);
}

}  // namespace engine
