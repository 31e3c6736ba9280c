#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    OneMinusSourceColor,
    DestinationAlpha,
    DestinationColor,
};

/// How what is being drawn (the source) mixes with what is already there (the destination).
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// The default: every texture has its colours multiplied by its alpha.
inline constexpr BlendFunc kBlendPremultiplied{};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
/// Keeps what lies below only where the source is opaque.
inline constexpr BlendFunc kBlendMask{BlendFactor::Zero, BlendFactor::SourceAlpha};

}  // namespace engine
