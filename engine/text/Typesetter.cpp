#include "engine/text/Typesetter.h"

#include "engine/text/pango/Fonts.h"
#include "engine/text/pango/Paragraph.h"
#include "engine/text/pango/TextPainter.h"

namespace engine {

Typesetter::Typesetter() = default;

Typesetter::~Typesetter() = default;

TextMetrics Typesetter::measure(std::string_view text, const TextStyle& style) {
    const std::lock_guard lock(mutex_);
    return Paragraph(fonts(), text, style).metrics();
}

RasterisedText Typesetter::rasterise(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::lock_guard lock(mutex_);
    return paintText(Paragraph(fonts(), text, style), style, pixelsPerPoint);
}

Fonts& Typesetter::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

}  // namespace engine
