#include "engine/text/Typesetter.h"

#include <algorithm>
#include <string>

#include "engine/text/pango/Fonts.h"
#include "engine/text/pango/Paragraph.h"
#include "engine/text/pango/TextPainter.h"

namespace engine {

namespace {

constexpr std::size_t kRecentParagraphs = 32;

}  // namespace

struct Typesetter::Laid {
    Laid(Fonts& fonts, std::string_view text, const TextStyle& style)
        : text(text), style(style), paragraph(fonts, this->text, this->style) {}

    const std::string text;
    /// The paragraph keeps a reference to it.
    const TextStyle style;
    const Paragraph paragraph;
};

Typesetter::Typesetter() = default;

Typesetter::~Typesetter() = default;

TextMetrics Typesetter::measure(std::string_view text, const TextStyle& style) {
    const std::lock_guard lock(mutex_);
    return paragraph(text, style).metrics();
}

std::vector<std::size_t> Typesetter::lineStarts(std::string_view text, const TextStyle& style) {
    const std::lock_guard lock(mutex_);
    std::vector<std::size_t> starts;
    for (const Paragraph::Line& line : paragraph(text, style).lines()) {
        starts.push_back(static_cast<std::size_t>(line.glyphs->start_index));
    }
    return starts;
}

// Painting takes most of the time, and is done when the picture is first drawn to the screen, if it ever is.
TextPicture Typesetter::rasterise(std::string_view text, const TextStyle& style, float pixelsPerPoint) {
    const std::lock_guard lock(mutex_);
    const TextPlacement placement = placeText(paragraph(text, style), style, pixelsPerPoint);
    auto paint = [text = std::string(text), style, placement] {
        if (!exists()) return Image(placement.size, colors::kTransparent);
        Typesetter& self = get();
        const std::lock_guard lock(self.mutex_);
        return paintText(self.paragraph(text, style), style, placement);
    };
    return {placement.size, placement.rect, std::move(paint)};
}

const Paragraph& Typesetter::paragraph(std::string_view text, const TextStyle& style) {
    const auto same =
        std::ranges::find_if(recent_, [&](const auto& laid) { return laid->text == text && laid->style == style; });
    if (same != recent_.end()) {
        std::rotate(recent_.begin(), same, same + 1);
    } else {
        if (recent_.size() == kRecentParagraphs) recent_.pop_back();
        recent_.insert(recent_.begin(), std::make_unique<Laid>(fonts(), text, style));
    }
    return recent_.front()->paragraph;
}

Fonts& Typesetter::fonts() {
    // Pango sorts the fallback fonts on threads of its own, which go on using a font map after it has been let go. So
    // the process has one, opened by the first text that needs it and never closed. Only one typesetter lives at a
    // time, so its mutex guards this too.
    static Fonts* const shared = new Fonts;
    return *shared;
}

}  // namespace engine
