/*
 * Lays a text out with Pango at the one size that Fonts uses, and scales the result to points. The
 * constructor does it all: it settles the font size, wraps the text, then places the lines. The
 * size in the metrics is the scale of every conversion to points, so it is set before any width is
 * converted.
 */
#include "engine/text/pango/Paragraph.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The height in ems that the letters of a line take. The rest of the line is blank, and may stick out of the box.
constexpr float kLetterHeight = 1.15f;
constexpr float kSmallestShrink = 0.25f;
constexpr float kShrinkPrecision = 0.25f;
/// Keeps a text on one line in a box of exactly its measured width.
constexpr float kWidthTolerance = 0.05f;
constexpr float kWidestLayout = 1e9f;

}  // namespace

Paragraph::Paragraph(Fonts& fonts, std::string_view text, const TextStyle& style)
    : style_(style), face_(fonts.face(style.fontName)), layout_(pango_layout_new(fonts.context())) {
    // An empty view may hold a null pointer, which GLib does not accept.
    const Owned<char, g_free> validText(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    pango_layout_set_text(layout_.get(), validText.get(), -1);
    pango_layout_set_font_description(layout_.get(), face_.description.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout_.get(), attributes.get());

    const bool shrinks = style.overflow == TextOverflow::Shrink && style.dimensions.height > 0;
    // The search leaves the layout as last tried, so the text is wrapped again at the size found.
    // Now a word wider than the box may break between letters.
    wrap(shrinks ? largestSizeThatFits() : style.fontSize, PANGO_WRAP_WORD_CHAR);
    placeLines();
}

void Paragraph::wrap(float fontSize, PangoWrapMode mode) {
    metrics_.fontSize = std::max(1.f, fontSize);
    metrics_.lineHeight = metrics_.fontSize * face_.lineHeight;
    if (!(style_.dimensions.width > 0)) return;

    // The box is scaled instead of the font: 100 points at size 16 become 100.05 * 4096 units, and
    // twice as many at size 8.
    const float width = (style_.dimensions.width + kWidthTolerance) / toPoints(1);
    pango_layout_set_width(layout_.get(), static_cast<int>(std::min(width, kWidestLayout)));
    pango_layout_set_wrap(layout_.get(), mode);
}

/// A word that is wider than the box does not fit: it is better shrunk than broken.
bool Paragraph::fitsAt(float fontSize) {
    wrap(fontSize, PANGO_WRAP_WORD);
    const Size room = style_.dimensions;
    const int furtherLines = pango_layout_get_line_count(layout_.get()) - 1;
    const float height = furtherLines * metrics_.lineHeight + kLetterHeight * fontSize;
    return height <= room.height && (room.width <= 0 || widestLine() <= room.width + kWidthTolerance);
}

float Paragraph::largestSizeThatFits() {
    if (fitsAt(style_.fontSize)) return style_.fontSize;

    // A quarter of the size is the floor, returned even if the text does not fit there. From 16,
    // the search halves the gap between 4 and 16 six times, down to 0.1875.
    float fitting = style_.fontSize * kSmallestShrink;
    for (float tooLarge = style_.fontSize; tooLarge - fitting > kShrinkPrecision;) {
        const float size = (fitting + tooLarge) / 2;
        (fitsAt(size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

float Paragraph::widestLine() const {
    int width = 0;
    pango_layout_get_size(layout_.get(), &width, nullptr);
    return toPoints(width);
}

void Paragraph::placeLines() {
    const float height = pango_layout_get_line_count(layout_.get()) * metrics_.lineHeight;
    const Size given = style_.dimensions;
    metrics_.box = {given.width > 0 ? given.width : std::ceil(widestLine()),
                    given.height > 0 ? given.height : std::ceil(height)};

    const float spareHeight = metrics_.box.height - height;
    // The letters can fit while the blank of their lines does not. Centering then shares the
    // excess: with 5 points too many, the first line starts 2.5 above the box.
    const bool squeezed = spareHeight < 0 && style_.overflow == TextOverflow::Shrink;
    const float top = spareHeight * shareOf(squeezed ? TextVAlignment::Center : style_.verticalAlignment);

    float baseline = top + face_.ascent * metrics_.fontSize;
    for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(glyphs, nullptr, &extents);

        const float width = toPoints(extents.width);
        const float left = (metrics_.box.width - width) * shareOf(style_.horizontalAlignment);
        lines_.push_back({glyphs, {left, baseline}, width});
        // Overwritten by each line, so the last one's end remains.
        metrics_.endX = left + width;
        baseline += metrics_.lineHeight;
    }
}

}  // namespace engine
