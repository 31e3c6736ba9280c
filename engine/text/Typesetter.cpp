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

// Painting takes most of the time, and is done when the picture is first drawn to the screen, if it ever is.
TextPicture Typesetter::rasterise(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::lock_guard lock(mutex_);
    const TextPlacement placement = placeText(Paragraph(fonts(), text, style), style, pixelsPerPoint);
    auto paint = [text = std::string(text), style, placement] {
        if (!exists()) return Image(placement.size, colors::kTransparent);
        Typesetter& self = get();
        const std::lock_guard lock(self.mutex_);
        return paintText(Paragraph(self.fonts(), text, style), style, placement);
    };
    return {placement.size, placement.rect, std::move(paint)};
}

Fonts& Typesetter::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

}  // namespace engine
