#pragma once

#include "engine/text/pango/Paragraph.h"

namespace engine {

/// Paints a paragraph with its outline, shadow and strikethrough. The top left corner of its box falls on a corner of
/// the image's pixel grid.
RasterisedText paintText(const Paragraph& paragraph, const TextStyle& style, float pixelsPerPoint);

}  // namespace engine
