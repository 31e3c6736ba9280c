#include "Base/layout/QELUtils.h"

#include <cstdio>

using namespace engine;

Vec2 QELUtils::pointFromString(const std::string& text) {
    Vec2 point;
    std::sscanf(text.c_str(), "%f,%f", &point.x, &point.y);
    return point;
}

Size QELUtils::sizeFromString(const std::string& text) {
    const Vec2 numbers = pointFromString(text);
    const bool isPair = text.find(',') != std::string::npos;
    return {numbers.x, isPair ? numbers.y : numbers.x};
}

Color3B QELUtils::color3FromString(const std::string& text) {
    int red = 0, green = 0, blue = 0;
    std::sscanf(text.c_str(), "%d,%d,%d", &red, &green, &blue);
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

Color4B QELUtils::color4BFromString(const std::string& text) {
    return color3FromString(text);
}

TextHAlignment QELUtils::horizontalAlignFromString(std::string_view text) {
    if (text == "center") return TextHAlignment::Center;
    return text == "right" ? TextHAlignment::Right : TextHAlignment::Left;
}

TextVAlignment QELUtils::verticalAlignFromString(std::string_view text) {
    if (text == "center") return TextVAlignment::Center;
    return text == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top;
}

void QELUtils::normalizeNewline(std::string& text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
}
