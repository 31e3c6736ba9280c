#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/text/TextStyle.h"

/// Reads the value strings of a layout file. A component that does not parse is 0.
class QELUtils {
public:
    QELUtils() = delete;

    /// "0.5,1"
    static engine::Vec2 pointFromString(const std::string& text);
    /// "200,80", or one number for both sides.
    static engine::Size sizeFromString(const std::string& text);
    /// "255,90,121"
    static engine::Color3B color3FromString(const std::string& text);
    /// The same, and always opaque.
    static engine::Color4B color4BFromString(const std::string& text);
    static engine::TextHAlignment horizontalAlignFromString(std::string_view text);
    static engine::TextVAlignment verticalAlignFromString(std::string_view text);
    /// Turns every backslash followed by an n into a line break.
    static void normalizeNewline(std::string& text);
};
