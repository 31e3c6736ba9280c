#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Typesetter.h"
#include "engine/text/pango/Fonts.h"

namespace engine {

/// A text shaped, broken into lines, shrunk and aligned in its box. All its lines are equally high, whatever fallback
/// fonts they use. Positions are in points from the box's top left corner, with y growing downward.
class Paragraph {
public:
    struct Line {
        /// Lives as long as the paragraph.
        PangoLayoutLine* glyphs;
        /// The left end of the baseline.
        Vec2 start;
        float width;
    };

    Paragraph(Fonts& fonts, std::string_view text, const TextStyle& style);

    const TextMetrics& metrics() const { return metrics_; }
    const std::vector<Line>& lines() const { return lines_; }
    float toPoints(int pangoUnits) const { return pangoUnits * metrics_.fontSize / Fonts::kEmInPangoUnits; }

private:
    void wrap(float fontSize, PangoWrapMode mode);
    bool fitsAt(float fontSize);
    float largestSizeThatFits();
    float widestLine() const;
    void placeLines();

    const TextStyle& style_;
    const Fonts::Face& face_;
    Owned<PangoLayout, g_object_unref> layout_;
    TextMetrics metrics_;
    std::vector<Line> lines_;
};

}  // namespace engine
