/*
 * Sets up a picture's size and painter without running the painter, so construction makes no
 * pixels.
 */
#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"

namespace engine {

Texture::Texture(PixelSize size, Painter paint, std::string fileName)
    : size_(size), paint_(std::move(paint)), fileName_(std::move(fileName)) {}

// The painter gives the same colour as plain_, for code that asks for an image.
Texture::Texture(PixelSize size, Color4B plain)
    : size_(size), paint_([size, plain] { return Image(size, plain); }), plain_(plain) {}

Texture::~Texture() = default;

void Texture::setWrap(TextureWrap horizontal, TextureWrap vertical) {
    horizontalWrap_ = horizontal;
    verticalWrap_ = vertical;
}

}  // namespace engine
