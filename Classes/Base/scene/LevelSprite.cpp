/*
 * Shows a picture that either stretches or tiles along each axis. The texture rectangle is the
 * area of picture that is shown, and the content size is the space it fills: on a tiling axis the
 * area follows the size, on a clamped one it stays as it is. Changes of wrap mode and of size both
 * end in showTextureArea, which keeps the two in step.
 */
#include "Base/scene/LevelSprite.h"

#include <bit>

#include "Base/saving/OrvaObjectFactory.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

const FactoryRegister<LevelSprite> registration("LevelSprite");

// Any number other than 1 or 2, or a missing key, clamps.
TextureWrap wrapForKey(const ValueMap& entry, std::string_view key) {
    switch (intForKey(entry, key, 0)) {
        case 1: return TextureWrap::Repeat;
        case 2: return TextureWrap::MirroredRepeat;
        default: return TextureWrap::Clamp;
    }
}

bool tiles(TextureWrap wrap) {
    return wrap != TextureWrap::Clamp;
}

}  // namespace

bool LevelSprite::init(const ValueMap& entry, GameLayer* layer) {
    // Without its picture it stays an empty sprite.
    if (const std::string fileName = stringForKey(entry, "fileName", ""); !fileName.empty()) initWithFile(fileName);
    LevelObject::init(entry, layer);
    loadFromDict(entry, 1);
    // Needs the picture to be loaded by now, since without a file name setTextureRepeat returns
    // without storing the modes.
    setTextureRepeat(wrapForKey(entry, "texRepeatHorizontal"), wrapForKey(entry, "texRepeatVertical"));
    return true;
}

// A picture of 256 by 512 passes, one of 300 by 512 does not.
bool LevelSprite::canTextureRepeat() const {
    const PixelSize size = getTexture()->getPixelSize();
    return !getFileName().empty() && std::has_single_bit(static_cast<unsigned>(size.width)) &&
           std::has_single_bit(static_cast<unsigned>(size.height));
}

void LevelSprite::setTextureRepeat(TextureWrap horizontal, TextureWrap vertical) {
    const bool horizontalChanged = horizontal != textureRepeatHorizontal_;
    const bool verticalChanged = vertical != textureRepeatVertical_;
    if ((!horizontalChanged && !verticalChanged) || getFileName().empty()) return;

    getTexture()->setWrap(horizontal, vertical);
    textureRepeatHorizontal_ = horizontal;
    textureRepeatVertical_ = vertical;

    const Size picture = getTexture()->getContentSize();
    Size area = getTextureRect().size;
    // For a picture 64 wide on a sprite 256 wide, Repeat widens the area to 256, which shows four
    // tiles. Going back to Clamp returns it to 64.
    if (horizontalChanged) area.width = tiles(horizontal) ? getContentSize().width : picture.width;
    if (verticalChanged) area.height = tiles(vertical) ? getContentSize().height : picture.height;
    showTextureArea(area, area);
}

// Set to a width of 256, a clamped picture 64 wide keeps its area and is stretched four times; a
// tiling one gets an area of 256.
void LevelSprite::setContentSize(Size size) {
    Size area = getTextureRect().size;
    if (tiles(textureRepeatHorizontal_)) area.width = size.width;
    if (tiles(textureRepeatVertical_)) area.height = size.height;
    showTextureArea(area, size);
}

void LevelSprite::showTextureArea(Size area, Size contentSize) {
    // Setting the rectangle sets the content size too, and so comes back here once.
    if (area != getTextureRect().size) setTextureRect({getTextureRect().origin, area});
    // Has to come last: setTextureRect leaves the content size equal to the area, which is wrong
    // for a stretched axis.
    Sprite::setContentSize(contentSize);
}
