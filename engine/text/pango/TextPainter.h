#pragma once

#include "engine/text/pango/Paragraph.h"

namespace engine {

/// Where a paragraph's picture lies and how large it is, at a density of `pixelsPerPoint` or less.
struct TextPlacement {
    /// Pixels per point.
    float scale = 1;
    /// The picture's top left corner, in pixels from the top left corner of the paragraph's box.
    Vec2 corner;
    PixelSize size;
    /// In points from the bottom left corner of the box.
    Rect rect;
};

TextPlacement placeText(const Paragraph& paragraph, const TextStyle& style, float pixelsPerPoint);
/// Paints a paragraph with its outline, shadow and strikethrough. The top left corner of its box falls on a corner of
/// the image's pixel grid.
Image paintText(const Paragraph& paragraph, const TextStyle& style, const TextPlacement& placement);

}  // namespace engine
