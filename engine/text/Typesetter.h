#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Fonts;
class Paragraph;

struct TextMetrics {
    /// The style's dimensions, with each side of 0 replaced by what the text needs.
    Size box;
    /// Less than the style's when the text had to shrink.
    float fontSize = 0;
    float lineHeight = 0;
    /// How far from the box's left edge the last line ends.
    float endX = 0;
};

/// A text's picture, whose place is known at once and whose pixels are painted only when they are wanted.
struct TextPicture {
    PixelSize size;
    /// Where the picture lies, in points from the bottom left corner of the text's box.
    Rect rect;
    /// May be called on any thread, and more than once.
    std::function<Image()> paint;
};

/// Measures and rasterises text, for any thread. The fonts are not opened before the first text needs them, and then
/// stay open for as long as the process lives.
class Typesetter : public Service<Typesetter> {
public:
    Typesetter();
    ~Typesetter();

    TextMetrics measure(std::string_view text, const TextStyle& style);
    /// Where each line of the text begins, in bytes, the first at 0.
    std::vector<std::size_t> lineStarts(std::string_view text, const TextStyle& style);
    /// Lays the text out now, and leaves painting it to the picture.
    TextPicture rasterise(std::string_view text, const TextStyle& style, float pixelsPerPoint);

private:
    struct Laid;

    Fonts& fonts();
    /// Call with the mutex held.
    const Paragraph& paragraph(std::string_view text, const TextStyle& style);

    std::mutex mutex_;
    /// The latest paragraphs, the last used first: a label is measured, placed and painted from one layout.
    std::vector<std::unique_ptr<Laid>> recent_;
};

}  // namespace engine
