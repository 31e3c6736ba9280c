#pragma once

#include "Base/scene/LevelObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// A background or a prop of a place. Along an axis on which it repeats, its picture tiles instead of stretching.
class LevelSprite : public engine::Sprite, public LevelObject {
public:
    bool init(const engine::ValueMap& entry, GameLayer* layer) override;

    /// Whether both sides of the picture are powers of two, as tiling needs on some devices.
    bool canTextureRepeat() const;
    void setTextureRepeat(engine::TextureWrap horizontal, engine::TextureWrap vertical);
    engine::TextureWrap getTextureRepeatHorizontal() const { return textureRepeatHorizontal_; }
    engine::TextureWrap getTextureRepeatVertical() const { return textureRepeatVertical_; }

    void setContentSize(engine::Size size) override;

private:
    void showTextureArea(engine::Size area, engine::Size contentSize);

    engine::TextureWrap textureRepeatHorizontal_ = engine::TextureWrap::Clamp;
    engine::TextureWrap textureRepeatVertical_ = engine::TextureWrap::Clamp;
};
