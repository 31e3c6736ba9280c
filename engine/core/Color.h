/*
 * Holds colours as bytes or as floats and converts between the two. Steps that lose nothing, from
 * three bytes to four and from bytes to floats, happen implicitly; dropping the opacity or
 * rounding to bytes has to be asked for by name. Everything is constexpr, so colours can be
 * compile-time constants.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour without opacity, a byte to a channel. A new one is white, which tints nothing.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r(r), g(g), b(b) {}
    /// From 0xRRGGBB.
    static constexpr Color3B hex(std::uint32_t rgb) { return Color3B(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    constexpr bool operator==(const Color3B&) const = default;
};

// A new one is opaque white, and a Color3B becomes opaque unless an alpha is given.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4B(Color3B color, std::uint8_t a = 255) : r(color.r), g(color.g), b(color.b), a(a) {}
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Dividing by 255 maps the byte 255 to exactly 1.
    constexpr Color4F(Color4B color) : r(color.r / 255.f), g(color.g / 255.f), b(color.b / 255.f), a(color.a / 255.f) {}
    constexpr Color4B bytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr bool operator==(const Color4F&) const = default;

private:
    // Limits the channel to the byte range and rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128,
    // 1.2 gives 255 and -0.3 gives 0.
    static constexpr std::uint8_t toByte(float channel) {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
// Equality compares all four channels, so this differs from white with an alpha of 0.
inline constexpr Color4B kTransparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
