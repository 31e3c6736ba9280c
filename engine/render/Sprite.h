#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct Brush;

/// Shows a picture, stretched over its content size and tinted by its colour. It is anchored at its middle.
/// Without a picture it is a plain rectangle of its colour.
class Sprite : public Node {
public:
    static Sprite* create();
    /// Null, with a line in the log, when the file is missing or corrupt.
    static Sprite* create(std::string_view fileName);
    static Sprite* create(std::string_view fileName, const Rect& textureRect);
    /// Null for no texture.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(const SpriteFrame& frame);

    Sprite();
    bool initWithFile(std::string_view fileName);

    /// Shows the whole of another file and takes its size. False, and nothing changes, when it does not load.
    bool setTexture(std::string_view fileName);
    /// Shows the whole texture at the size that the sprite has, if it has one. Null gives plain white.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return frame_.texture.get(); }
    /// The file of the picture shown; empty when it came from none.
    const std::string& getFileName() const { return frame_.texture->getFileName(); }

    /// Swaps the texture for the applied language's version of the file, where there is one.
    void setLocalizedTexture(std::string_view fileName);
    /// "button.webp" as "button_de.webp". Nothing in the default language, or when there is no such file.
    static std::optional<std::string> localizedFileName(std::string_view fileName);

    /// Shows the frame and takes its size.
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }

    /// Shows this part of the texture (in pixels, from its top left) and takes its size. Past the picture's edges the
    /// texture's wrap decides what shows, which is how a sprite tiles.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return frame_.rect; }

    /// Flipping mirrors the picture and leaves the children alone.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void loadFromDict(const ValueMap& dict, float scale) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

    /// What the sprite paints with, for nodes that draw its picture in another shape.
    Brush getBrush() const;
    /// The texture coordinates of a place in the picture, from (0, 0) at its bottom left to (1, 1), as flipped.
    Vec2 texCoordAt(Vec2 place) const;

private:
    SpriteFrame frame_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
