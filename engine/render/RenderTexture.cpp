/*
 * Lets nodes be drawn into a texture that is shown by a child sprite. Each render call walks the
 * node with a fresh recorder and queues the resulting list on the texture; reading the image goes
 * through the view's rasterizer, and saving builds on that reading.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/render/gl/Rasterizer.h"

namespace engine {
namespace {

constexpr float kMaxSide = 8192;

// 100.7 becomes 100 and 9000 becomes 8192. Zero, negative and NaN sides fail the test and become
// 1.
int wholePixels(float side) {
    return side > 1 ? static_cast<int>(std::min(side, kMaxSide)) : 1;
}

}  // namespace

RenderTexture* RenderTexture::create(Size size, Color4F clearColor) {
    return createObjectFunction<RenderTexture>(size, clearColor);
}

bool RenderTexture::init(Size size, Color4F clearColor) {
    const PixelSize pixels{wholePixels(size.width), wholePixels(size.height)};
    const auto [r, g, b, a] = clearColor;
    // The texture is filled with colour already multiplied by alpha: half transparent red (1, 0,
    // 0, 0.5) is stored as (0.5, 0, 0, 0.5).
    const Color4B fill = Color4F(r * a, g * a, b * a, a).bytes();
    texture_ = makeManaged<Texture>(pixels, fill);

    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setFlippedY(true);
    addChild(sprite_);
    return true;
}

// The drawing is only recorded. It is rasterised when the texture is first seen, which in most tests is never.
void RenderTexture::render(Node& node, Vec2 origin) {
    DrawList list{.size = texture_->getContentSize()};
    Renderer renderer(list);
    // Shifting by minus the origin brings that point to (0, 0). The new renderer starts without
    // clips, so those of a frame being drawn do not apply here.
    node.visit(renderer, Mat4::translation(-origin.x, -origin.y));
    texture_->pendingDrawings_.push_back(std::move(list));
}

// An empty image when the view has no rasterizer.
Image RenderTexture::getImage() const {
    Rasterizer* rasterizer = View::get().rasterizer();
    return rasterizer ? rasterizer->read(*texture_) : Image();
}

bool RenderTexture::saveToFile(std::string_view fileName, Image::Alpha alpha) const {
    const std::string path = (fileName.starts_with('/') ? "" : FileUtils::get().getWritablePath()).append(fileName);
    // Everything before the last slash is the folder, created first so that a name such as
    // "shots/a.png" has somewhere to go.
    createDirectory(path.substr(0, path.rfind('/')));
    const bool saved = getImage().save(path, alpha);
    if (!saved) logWarning("Cannot write the picture {}", path);
    return saved;
}

RenderTexture* Node::renderToTexture(Vec2 origin, Size size, Color4F clearColor) {
    RenderTexture* target = RenderTexture::create(size, clearColor);
    target->render(*this, origin);
    return target;
}

RenderTexture* Node::renderToTextureAutoFit(Color4F clearColor, float left, float right, float top, float bottom) {
    const Rect box = getBoundingBox();
    // Margins push outwards: a box at (10, 20) of 100 by 50 with margins of 5 is drawn from (5,
    // 15) at 110 by 60.
    return renderToTexture(box.origin - Vec2(left, bottom), box.size + Size(left + right, top + bottom), clearColor);
}

}  // namespace engine
