/*
 * Holds a text with its style, keeps the node's content size in step, and draws either glyph by
 * glyph from a bitmap font or as one rasterised picture. Setters that change something end in
 * refresh, which drops the cached picture and lines box and sets the size again; the caches are
 * refilled when next needed. Drawing first rules out what cannot be seen, then compares the scale
 * with that of the previous draw to tell a label at rest from one that is changing size.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.02f;
/// How far a picture may be stretched while its label grows, before it is painted anew.
constexpr float kGreatestStretch = 1.5f;
/// How far, in ems, a text is expected to reach out of its box at most.
constexpr float kSpill = 8;

// The tolerance is a thousandth of b: 500.4 passes for 500, but 501 does not.
bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= 0.001f * std::abs(b);
}

// The first two columns are the transformed x and y axes, and their lengths are the scales along
// them, whatever the rotation. The greater one wins, so a label scaled by 2 across and 1 down is
// painted sharply enough for 2.
float scaleOf(const Mat4& transform) {
    const float* m = transform.m;
    return std::sqrt(std::max(m[0] * m[0] + m[1] * m[1] + m[2] * m[2], m[4] * m[4] + m[5] * m[5] + m[6] * m[6]));
}

/// Shifts the transform by less than a pixel, so that the corner falls between pixels and no texel is smeared over two.
Mat4 snappedToPixels(Mat4 transform, Vec2 corner, float pixelsPerPoint) {
    // At 2 pixels per point, a corner at 10.3 points lies at pixel 20.6. Rounding to 21 adds 0.4 /
    // 2 = 0.2 points to the translation.
    const Vec2 pixel = transform.apply(corner) * pixelsPerPoint;
    transform.m[12] += (std::round(pixel.x) - pixel.x) / pixelsPerPoint;
    transform.m[13] += (std::round(pixel.y) - pixel.y) / pixelsPerPoint;
    return transform;
}

}  // namespace

/// The text as it was last rasterised.
struct Label::Picture {
    Picture(TextPicture text, float pixelsPerPoint)
        : texture(makeManaged<Texture>(text.size, std::move(text.paint))),
          rect(text.rect),
          pixelsPerPoint(pixelsPerPoint) {}

    AutoManagedPtr<Texture> texture;
    Rect rect;
    float pixelsPerPoint;
};

Label* Label::create(const DisplayText& text, TextStyle style) {
    auto* label = makeAutoreleased<Label>();
    label->setStyle(std::move(style));
    label->setString(text);
    return label;
}

Label::Label() {
    setAnchorPoint(anchor::kCenter);
}

Label::~Label() = default;

template <class Field>
void Label::restyle(Field TextStyle::*field, Field value) {
    // Setting the same value again, even in every frame, must not throw away the painted picture.
    if (style_.*field == value) return;
    style_.*field = std::move(value);
    refresh();
}

void Label::setString(const DisplayText& text) {
    if (text_ == text.text) return;
    text_ = text.text;
    refresh();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    // Going through setDimensions clamps negative sides to 0 and does the refresh.
    setDimensions(style_.dimensions);
}

void Label::setFontName(std::string_view fileName) {
    // A bitmap font takes precedence when drawing, so the new font would not show while one is
    // set.
    bitmapFont_.reset();
    style_.fontName = fileName;
    refresh();
}

void Label::setFontSize(float size) {
    restyle(&TextStyle::fontSize, size);
}

float Label::getRenderingFontSize() const {
    if (text_.empty() || bitmapFont_ || style_.overflow != TextOverflow::Shrink) return style_.fontSize;
    return Typesetter::get().measure(text_, style_).fontSize;
}

bool Label::setBitmapFont(std::string_view fileName) {
    auto font = BitmapFont::load(fileName);
    if (!font) return false;
    bitmapFont_ = std::move(font);
    refresh();
    return true;
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = {std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    refresh();
}

void Label::setOverflow(TextOverflow overflow) {
    restyle(&TextStyle::overflow, overflow);
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    restyle(&TextStyle::horizontalAlignment, alignment);
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    restyle(&TextStyle::verticalAlignment, alignment);
}

void Label::setTextColor(Color4B color) {
    restyle(&TextStyle::color, color);
}

void Label::enableOutline(Color4B color, float width) {
    // The optional is spelled out because restyle deduces Field from both arguments, and they have
    // to agree.
    restyle(&TextStyle::outline, std::optional(TextStyle::Outline{color, width}));
}

void Label::enableShadow(Color4B color, Size offset, int blurRadius) {
    restyle(&TextStyle::shadow, std::optional(TextStyle::Shadow{color, offset, blurRadius}));
}

void Label::enableStrikethrough() {
    restyle(&TextStyle::strikethrough, true);
}

// Most labels come from layouts with both dimensions fixed. Their text is not even shaped until it is seen.
void Label::refresh() {
    picture_.reset();
    linesBox_.reset();
    // A text that is empty takes the dimensions as they are, with nothing to measure.
    if (text_.empty() || !style_.dimensions.isEmpty()) return setContentSize(style_.dimensions);
    setContentSize(bitmapFont_ ? bitmapFont_->layOut(text_, style_).box : Typesetter::get().measure(text_, style_).box);
}

Rect Label::getLinesBox() const {
    const Size box = getContentSize();
    if (text_.empty() || bitmapFont_) return {Vec2{}, box};
    if (!linesBox_) {
        Typesetter& typesetter = Typesetter::get();
        const auto lines = static_cast<float>(typesetter.lineStarts(text_, style_).size());
        const float height = lines * typesetter.measure(text_, style_).lineHeight;
        // The vertical share is the part of the free height above the lines, so the remainder lies
        // below. With a box of 100, lines of 40 and a share of 0.5, they start at 30, just as in a
        // bitmap font's layout.
        const float below = (box.height - height) * (1 - shareOf(style_.verticalAlignment));
        linesBox_ = Rect{Vec2{0, below}, Size{box.width, height}};
    }
    return *linesBox_;
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    if (text_.empty()) return;

    const float scale = scaleOf(transform);
    // A last scale of 0 means that no draw has recorded one yet, so a first appearance counts as
    // being at rest. A label that stops growing is at rest from the second draw at the same scale,
    // and is then painted exactly.
    const bool isScaling = scaleLastFrame_ != 0 && !nearlyEqual(scale, scaleLastFrame_);
    scaleLastFrame_ = scale;

    const float spill = kSpill * style_.fontSize;
    // The spill is added on both sides, hence the doubling. At font size 20 it is 160 points, so a
    // box of 100 by 30 reaches over 420 by 350, and a shadow can still show when the box itself is
    // off the screen.
    const Rect reach({-spill, -spill}, getContentSize() + Size(spill, spill) * 2);
    // Negating the comparison also turns away a scale that is not a number.
    if (!(scale > kSmallestScale) || getDisplayedOpacity() == 0 || !renderer.wouldShow(reach, transform)) return;
    bitmapFont_ ? drawGlyphs(renderer, transform) : drawPicture(renderer, transform, scale, isScaling);
}

void Label::drawGlyphs(Renderer& renderer, const Mat4& transform) const {
    const Brush brush{&bitmapFont_->texture(), kBlendPremultiplied, getProgramState(), getGlobalZOrder()};
    // The text colour is applied here because the glyphs come ready-made from the font's texture.
    // For a picture, the style has already gone into the rasterising, and only the node's tint is
    // left.
    const Color4B color = tinted(style_.color, tintOf(*this));
    for (const auto& [rect, texRect] : bitmapFont_->layOut(text_, style_).glyphs) {
        renderer.drawQuad(brush, makeQuad(rect, texRect, color), transform);
    }
}

// A label at rest is painted for exactly the pixels that it covers. While it bounces or grows, one picture is
// stretched.
void Label::drawPicture(Renderer& renderer, const Mat4& transform, float scale, bool isScaling) {
    const float targetDensity = renderer.getPixelsPerPoint();
    const float density = scale * targetDensity;
    // The scale is positive by now, so this guards against a target without pixels per point, by
    // which the snapping divides.
    if (density <= 0) return;

    // At rest the density has to match almost exactly. While scaling, a picture painted at 2
    // pixels per point serves up to a density of 3, and also for any smaller one.
    const bool willDo = picture_ && (isScaling ? density <= picture_->pixelsPerPoint * kGreatestStretch
                                               : nearlyEqual(density, picture_->pixelsPerPoint));
    if (!willDo) {
        // A label that starts small is painted at no less than the density of scale 1, so that
        // growing does not repaint it at every step.
        const float painted = isScaling ? std::max(density, targetDensity) : density;
        picture_ = std::make_unique<Picture>(Typesetter::get().rasterise(text_, style_, painted), painted);
    }

    // Snapping is left out while scaling, since rounding the corner anew in each frame would make
    // the movement jitter.
    renderer.drawQuad({picture_->texture, kBlendPremultiplied, getProgramState(), getGlobalZOrder()},
                      makeQuad(picture_->rect, {0, 0, 1, 1}, tintOf(*this)),
                      isScaling ? transform : snappedToPixels(transform, picture_->rect.origin, targetDensity));
}

}  // namespace engine
