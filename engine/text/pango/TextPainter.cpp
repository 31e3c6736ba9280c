/*
 * Turns a laid-out paragraph into an image with Cairo, in two steps. placeText measures the ink,
 * with margins for outline and shadow, and settles the scale, the image's size and its place on
 * the box. paintText needs that placement, made from the same paragraph and style, or ink may fall
 * outside the image. Painter draws in layers on a transparent surface that shares the image's
 * memory: letters, emoji, strikethrough, and last the shadow, which is cut from all the others.
 * Only when Painter is gone are the pixels' channels swapped.
 */
#include "engine/text/pango/TextPainter.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

namespace engine {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

constexpr float kLongestSide = 4096;

// In ems.
constexpr float kStrikeHeight = 0.32f;
constexpr float kStrikeThickness = 0.07f;

void setColor(cairo_t* canvas, Color4F color) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

bool hasOwnColors(PangoFont* font) {
    FcBool colored = false;
    if (font) FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &colored);
    return colored;
}

/// All that will be painted, in the paragraph's own space.
Rect inkOf(const Paragraph& paragraph, const TextStyle& style) {
    // Starts from the first line, not from zero, which would stretch the ink to the box's corner.
    // There must be at least one line.
    Rect ink(paragraph.lines().front().start, {});
    for (const Paragraph::Line& line : paragraph.lines()) {
        PangoRectangle glyphs;
        pango_layout_line_get_extents(line.glyphs, &glyphs, nullptr);
        const Vec2 corner = line.start + Vec2(paragraph.toPoints(glyphs.x), paragraph.toPoints(glyphs.y));
        ink = ink.united({corner, {paragraph.toPoints(glyphs.width), paragraph.toPoints(glyphs.height)}});
        // The full advance counts too: the strikethrough runs along it, across spaces that have no
        // ink.
        ink = ink.united({line.start, {line.width, 0}});
    }

    // Every side grows by the furthest reach. An outline of 2 with a shadow offset by (3, -5) and
    // blurred by 4 gives 2 + 5 + 4 = 11 points.
    float margin = style.outline ? std::max(style.outline->width, 0.f) : 0;
    if (const auto& shadow = style.shadow) {
        margin += std::max(std::abs(shadow->offset.width), std::abs(shadow->offset.height));
        margin += std::max(shadow->blurRadius, 0);
    }
    return {ink.origin - Vec2(margin, margin), ink.size + Size(margin, margin) * 2};
}

/// Averages each of `count` bytes, `step` apart, with its neighbours within the radius.
void blurRow(unsigned char* row, int count, int step, int radius) {
    // sums[i] is the total of the first i bytes as they were, so the row can be overwritten in
    // place.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + row[i * step];
    for (int i = 0; i < count; ++i) {
        // The window is cut off at the ends but the divisor is not, so what lies outside counts as
        // zero. With a radius of 1, 0 0 90 0 0 becomes 0 30 30 30 0.
        row[i * step] = (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }
}

/// Two box blurs of half the radius come close enough to a bell curve.
void blur(cairo_surface_t* alpha, int radius) {
    cairo_surface_flush(alpha);
    unsigned char* data = cairo_image_surface_get_data(alpha);
    const int width = cairo_image_surface_get_width(alpha);
    const int height = cairo_image_surface_get_height(alpha);
    const int stride = cairo_image_surface_get_stride(alpha);
    // The two radii add up to the whole, 5 being split into 2 and 3, so the blur reaches no
    // further than the margin left for it.
    for (const int passRadius : {radius / 2, radius - radius / 2}) {
        for (int y = 0; y < height; ++y) blurRow(data + y * stride, width, 1, passRadius);
        for (int x = 0; x < width; ++x) blurRow(data + x, height, stride, passRadius);
    }
    cairo_surface_mark_dirty(alpha);
}

/// Paints straight into an image's memory, in pixels from the top left corner of the paragraph's box.
class Painter {
public:
    Painter(const Paragraph& paragraph, float scale, Image& image, Vec2 imageCorner)
        : paragraph_(paragraph),
          scale_(scale),
          size_(image.size()),
          surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels().data()),
                                                       CAIRO_FORMAT_ARGB32, size_.width, size_.height,
                                                       size_.width * sizeof(Color4B))),
          canvas_(cairo_create(surface_.get())) {
        cairo_translate(canvas_.get(), -imageCorner.x, -imageCorner.y);
    }

    /// Letters are filled as paths: Cairo would round the place of each to a whole pixel, which spoils small text.
    void paintLetters(Color4B color, const std::optional<TextStyle::Outline>& outline) {
        cairo_t* canvas = canvas_.get();
        // Each run only adds to the current path, which cairo_restore leaves alone, so one stroke
        // and one fill serve all the letters.
        forEachRun(false, pango_cairo_glyph_string_path);
        if (outline) {
            setColor(canvas, outline->color);
            // A stroke straddles the path, and the fill is then laid over its inner half: twice
            // the width leaves the outline's own width outside the letter.
            cairo_set_line_width(canvas, 2 * outline->width * scale_);
            cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(canvas);
        }
        setColor(canvas, color);
        cairo_fill(canvas);
    }

    void paintEmoji() { forEachRun(true, pango_cairo_show_glyph_string); }

    void strikeThrough(Color4B color) {
        const float em = paragraph_.metrics().fontSize * scale_;
        const float thickness = std::max(1.f, std::round(em * kStrikeThickness));
        for (const Paragraph::Line& line : paragraph_.lines()) {
            // With an em of 40 and the baseline at 50, the thickness is 3 and the top is round(50
            // - 12.8 - 1.5) = 36.
            const float top = std::round(line.start.y * scale_ - em * kStrikeHeight - thickness / 2);
            cairo_rectangle(canvas_.get(), line.start.x * scale_, top, line.width * scale_, thickness);
        }
        setColor(canvas_.get(), color);
        cairo_fill(canvas_.get());
    }

    /// Slides a shadow under all that has been painted.
    void castShadow(const TextStyle::Shadow& shadow) {
        const Surface silhouette(cairo_image_surface_create(CAIRO_FORMAT_A8, size_.width, size_.height));
        {
            const Canvas copier(cairo_create(silhouette.get()));
            cairo_set_source_surface(copier.get(), surface_.get(), 0, 0);
            cairo_paint(copier.get());
        }
        if (shadow.blurRadius > 0) blur(silhouette.get(), static_cast<int>(shadow.blurRadius * scale_));

        cairo_t* canvas = canvas_.get();
        // The silhouette is already in image pixels, so the constructor's shift must not apply
        // again. The matrix and the operator stay changed, so this has to be the last layer.
        cairo_identity_matrix(canvas);
        cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OVER);
        setColor(canvas, shadow.color);
        cairo_mask_surface(canvas, silhouette.get(), shadow.offset.width * scale_, -shadow.offset.height * scale_);
    }

private:
    void forEachRun(bool colored, void (*paint)(cairo_t*, PangoFont*, PangoGlyphString*)) {
        cairo_t* canvas = canvas_.get();
        const float glyphScale = paragraph_.toPoints(PANGO_SCALE) * scale_;
        for (const Paragraph::Line& line : paragraph_.lines()) {
            float x = line.start.x;
            for (GSList* item = line.glyphs->runs; item; item = item->next) {
                const auto& run = *static_cast<PangoGlyphItem*>(item->data);
                if (hasOwnColors(run.item->analysis.font) == colored) {
                    cairo_save(canvas);
                    cairo_translate(canvas, x * scale_, std::round(line.start.y * scale_));
                    cairo_scale(canvas, glyphScale, glyphScale);
                    cairo_move_to(canvas, 0, 0);
                    paint(canvas, run.item->analysis.font, run.glyphs);
                    cairo_restore(canvas);
                }
                // Runs of the other kind move the pen too, so that letters and emoji keep their
                // places across the two passes.
                x += paragraph_.toPoints(pango_glyph_string_get_width(run.glyphs));
            }
        }
    }

    const Paragraph& paragraph_;
    const float scale_;
    const PixelSize size_;
    const Surface surface_;
    const Canvas canvas_;
};

}  // namespace

TextPlacement placeText(const Paragraph& paragraph, const TextStyle& style, float pixelsPerPoint) {
    const Rect ink = inkOf(paragraph, style);
    // Large ink lowers the scale: 8192 points at 2 pixels per point get 4096 / 8192 = 0.5. The 1
    // keeps empty ink from dividing by zero.
    const float scale = std::min(pixelsPerPoint, kLongestSide / std::max({ink.size.width, ink.size.height, 1.f}));

    // Two spare pixels all round: one for the snapped baselines, and a clear one for filtering to fade into.
    constexpr float kSpare = 2;
    const Vec2 corner{std::floor(ink.minX() * scale) - kSpare, std::floor(ink.minY() * scale) - kSpare};
    // Ink from -1.3 to 10.2 at a scale of 2 runs from -2.6 to 20.4 pixels: the corner is -3 - 2 =
    // -5, and the width 21 + 2 + 5 = 28.
    const Size size{std::ceil(ink.maxX() * scale) + kSpare - corner.x,
                    std::ceil(ink.maxY() * scale) + kSpare - corner.y};
    // Turns y over. A lower edge at pixel 46, with a scale of 2 and a box 20 high, gives 20 - 23 =
    // -3, below the box.
    const Vec2 bottomLeft{corner.x / scale, paragraph.metrics().box.height - (corner.y + size.height) / scale};
    return {scale, corner, {static_cast<int>(size.width), static_cast<int>(size.height)}, {bottomLeft, size / scale}};
}

Image paintText(const Paragraph& paragraph, const TextStyle& style, const TextPlacement& placement) {
    Image image(placement.size, colors::kTransparent);
    {
        Painter painter(paragraph, placement.scale, image, placement.corner);
        painter.paintLetters(style.color, style.outline);
        painter.paintEmoji();
        if (style.strikethrough) painter.strikeThrough(style.color);
        if (style.shadow) painter.castShadow(*style.shadow);
    }
    for (Color4B& pixel : image.pixels()) std::swap(pixel.r, pixel.b);  // Cairo keeps blue first.
    return image;
}

}  // namespace engine
