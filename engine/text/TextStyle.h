#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// The part of the spare room that an alignment leaves before the text: none, half or all.
constexpr float shareOf(TextHAlignment alignment) {
    return static_cast<int>(alignment) * 0.5f;
}
constexpr float shareOf(TextVAlignment alignment) {
    return static_cast<int>(alignment) * 0.5f;
}

/// What becomes of a text that is too large for its dimensions.
enum class TextOverflow { Spill, Shrink };

/// Everything that decides how a text looks. Lengths are in points.
struct TextStyle {
    struct Outline {
        Color4B color;
        float width = 0;

        bool operator==(const Outline&) const = default;
    };

    struct Shadow {
        Color4B color;
        Size offset;
        int blurRadius = 0;

        bool operator==(const Shadow&) const = default;
    };

    std::string fontName = "NotoSans-Regular.ttf";
    float fontSize = 12;
    /// The box that the text wraps and is aligned in. A side of 0 follows the text.
    Size dimensions;
    TextHAlignment horizontalAlignment = TextHAlignment::Left;
    TextVAlignment verticalAlignment = TextVAlignment::Top;
    TextOverflow overflow = TextOverflow::Spill;
    Color4B color;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    bool strikethrough = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
