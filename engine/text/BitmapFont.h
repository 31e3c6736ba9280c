#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A font whose glyphs are cut from one picture, as a ".fnt" file in the text form lists them.
class BitmapFont {
public:
    struct PlacedGlyph {
        /// In points from the bottom left corner of the text's box.
        Rect rect;
        /// In texture coordinates.
        Rect texRect;
    };

    struct Layout {
        Size box;
        std::vector<PlacedGlyph> glyphs;
    };

    /// Null, with a line in the log, when the file or its picture is missing or corrupt.
    static std::shared_ptr<const BitmapFont> load(std::string_view fileName);

    Texture& texture() const { return *texture_; }

    /// Follows the style's dimensions and alignments. Characters that the font lacks are left out.
    Layout layOut(std::string_view text, const TextStyle& style) const;

private:
    struct Glyph {
        Rect source;
        Vec2 offset;
        float advance = 0;
    };

    float advanceOf(std::u32string_view line, std::size_t index) const;
    float widthOf(std::u32string_view line) const;
    std::vector<std::u32string_view> breakLines(std::u32string_view text, float width) const;

    AutoManagedPtr<Texture> texture_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace engine
