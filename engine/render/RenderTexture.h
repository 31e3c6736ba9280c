#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// A texture that nodes are drawn into, at any time, even in the middle of a frame:
///
///     auto* portrait = RenderTexture::create(size);
///     portrait->render(*model);
///     portrait->render(*mask);
///     portrait->saveToFile("portrait.png");
///
/// As is GL's way, the texture comes out upside down: a sprite made from it must be flipped vertically. The render
/// texture's own sprite, a child centred on its origin, already is.
class RenderTexture : public Node {
public:
    /// Each side is cut to whole pixels, and to at least one.
    static RenderTexture* create(Size size, Color4F clearColor = colors::kTransparent);

    bool init(Size size, Color4F clearColor);

    /// Draws the node as it is now, at its own position but without its parent's transform, over what is there.
    /// `origin` is the point that lands on the texture's bottom left corner.
    void render(Node& node, Vec2 origin = {});

    Texture* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_.get(); }

    /// The picture so far, the right way up.
    Image getImage() const;
    /// Writes a PNG or WebP file at once. A relative name lands in the writable folder.
    bool saveToFile(std::string_view fileName, Image::Alpha alpha = Image::Alpha::Keep) const;

private:
    AutoManagedPtr<Texture> texture_;
    AutoManagedPtr<Sprite> sprite_;
};

}  // namespace engine
