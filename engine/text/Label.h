#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/DisplayText.h"
#include "engine/text/TextStyle.h"

namespace engine {

class BitmapFont;

/// Shows a text. Its content size is its dimensions, with each side of 0 replaced by what the text needs, and is right
/// as soon as anything is set. It is anchored at its middle.
///
/// Characters that the font lacks, emoji among them, come from the system's fonts. Glyphs are rasterised at the size
/// that they have on screen, so text is sharp at any scale.
class Label : public Node {
public:
    static Label* create(const DisplayText& text = {}, TextStyle style = {});

    Label();
    ~Label() override;

    virtual void setString(const DisplayText& text);
    const std::string& getString() const { return text_; }

    void setStyle(TextStyle style);
    const TextStyle& getStyle() const { return style_; }

    /// A font file, such as "NotoSans-Bold.ttf". One that cannot be loaded is logged, and a system font stands in.
    void setFontName(std::string_view fileName);
    const std::string& getFontName() const { return style_.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return style_.fontSize; }
    /// The size that the text is drawn at, which is less than the font size when it had to shrink.
    float getRenderingFontSize() const;

    /// Draws with a bitmap font, at that font's own size and without effects. False when it cannot be loaded.
    bool setBitmapFont(std::string_view fileName);

    void setDimensions(Size dimensions);
    void setDimensions(float width, float height) { setDimensions(Size{width, height}); }
    Size getDimensions() const { return style_.dimensions; }
    void setOverflow(TextOverflow overflow);

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return style_.horizontalAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return style_.verticalAlignment; }

    /// Unlike the node's colour, this leaves the outline, the shadow and emoji as they are.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return style_.color; }

    void enableOutline(Color4B color, float width);
    void enableShadow(Color4B color, Size offset, int blurRadius = 0);
    void enableStrikethrough();

    /// Where its lines lie in its box, in its own space: as wide as the box, and as tall as the lines, where the
    /// vertical alignment puts them. The whole box for a bitmap font's text.
    Rect getLinesBox() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Picture;

    template <class Field>
    void restyle(Field TextStyle::*field, Field value);
    void refresh();
    void drawGlyphs(Renderer& renderer, const Mat4& transform) const;
    void drawPicture(Renderer& renderer, const Mat4& transform, float scale, bool isScaling);

    std::string text_;
    TextStyle style_;
    std::shared_ptr<const BitmapFont> bitmapFont_;
    std::unique_ptr<Picture> picture_;
    float scaleLastFrame_ = 0;
    /// Measured when it is first asked for.
    mutable std::optional<Rect> linesBox_;
};

}  // namespace engine
