/*
 * Shows a rectangle of a texture, optionally mirrored, over the node's content size. Textures come
 * from the cache by name or directly as pointers, and end up in a frame of texture and rectangle
 * that draw and texCoordAt read. Choosing a frame or a texture rectangle also resizes the node,
 * whereas setting a texture by pointer keeps a size that is already there.
 */
#include "engine/render/Sprite.h"

#include "engine/core/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Tint.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(std::string_view fileName) {
    return createWithTexture(TextureCache::get().addImage(fileName));
}

Sprite* Sprite::create(std::string_view fileName, const Rect& textureRect) {
    Texture* texture = TextureCache::get().addImage(fileName);
    return texture ? createWithSpriteFrame({texture, textureRect}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithSpriteFrame(SpriteFrame::covering(*texture)) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

// Starts on the white texture, so a sprite without a picture still has one to measure and draws as
// plain colour.
Sprite::Sprite() : frame_(SpriteFrame::covering(TextureCache::get().getWhiteTexture())) {
    setAnchorPoint(anchor::kCenter);
}

bool Sprite::initWithFile(std::string_view fileName) {
    return setTexture(fileName);
}

// If the image cannot be had, the sprite keeps its present picture and size.
bool Sprite::setTexture(std::string_view fileName) {
    Texture* texture = TextureCache::get().addImage(fileName);
    if (texture) setSpriteFrame(SpriteFrame::covering(*texture));
    return texture != nullptr;
}

// The frame covers the whole new texture, which is stretched over the existing size; only a sprite
// of zero size takes on the texture's. Null brings back the white texture.
void Sprite::setTexture(Texture* texture) {
    frame_ = SpriteFrame::covering(texture ? *texture : TextureCache::get().getWhiteTexture());
    if (texture && getContentSize() == Size()) setContentSize(frame_.rect.size);
}

// Goes through the pointer setter, so a sprite that has a size keeps it. Without a localized
// picture nothing changes.
void Sprite::setLocalizedTexture(std::string_view fileName) {
    const auto localized = localizedFileName(fileName);
    if (Texture* texture = localized ? TextureCache::get().addImage(*localized) : nullptr) setTexture(texture);
}

std::optional<std::string> Sprite::localizedFileName(std::string_view fileName) {
    const auto& appliedLanguage = Director::get().hooks.appliedLanguage;
    const std::string language = appliedLanguage ? appliedLanguage() : "";
    const std::size_t extension = fileName.find(".webp");
    if (language.empty() || extension == fileName.npos) return {};

    // "menu.webp" in language "fr" becomes "menu_fr.webp". Names without ".webp" were turned away
    // above.
    std::string localized = std::string(fileName).insert(extension, "_" + language);
    if (!FileUtils::get().isFileExist(localized)) return {};
    return localized;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    frame_.texture = frame.texture;
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    frame_.rect = rect;
    // Not the virtual setter: a sprite that tiles answers that one by calling this.
    Node::setContentSize(rect.size);
}

void Sprite::loadFromDict(const ValueMap& dict, float scale) {
    Node::loadFromDict(dict, scale);

    // A missing key counts as not set, so loading also switches off a flip that was on before.
    const auto isSet = [&](std::string_view key) {
        const auto entry = dict.find(key);
        return entry != dict.end() && entry->second.asInt() > 0;
    };
    flippedX_ = isSet("flipX");
    flippedY_ = isSet("flipY");
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    const Size size = getContentSize();
    if (!renderer.isRecording() || size.isEmpty() || !renderer.wouldShow({{}, size}, transform)) return;

    const Vec2 topLeft = texCoordAt(anchor::kTopLeft);
    // Negative along a flipped axis: a whole texture flipped in x starts at 1 with extent -1, so
    // its coordinates run backwards across the quad.
    const Vec2 extent = texCoordAt(anchor::kBottomRight) - topLeft;
    renderer.drawQuad(getBrush(), makeQuad({{}, size}, {topLeft, {extent.x, extent.y}}, tintOf(*this)), transform);
}

Brush Sprite::getBrush() const {
    return {frame_.texture, blend_, getProgramState(), getGlobalZOrder()};
}

// Takes a place counted from the bottom left and gives texture coordinates counted from the top
// left, which is why y is turned over unless the sprite is flipped. For a 32 by 32 frame at (64,
// 0) in a 128 by 64 texture, place (0, 0) is pixel (64, 32), hence (0.5, 0.5); flipped in y it is
// (0.5, 0).
Vec2 Sprite::texCoordAt(Vec2 place) const {
    const Vec2 fromTopLeft{flippedX_ ? 1 - place.x : place.x, flippedY_ ? place.y : 1 - place.y};
    const Vec2 pixel = frame_.rect.origin + frame_.rect.size.at(fromTopLeft);
    const Size whole = frame_.texture->getContentSize();
    return {pixel.x / whole.width, pixel.y / whole.height};
}

}  // namespace engine
