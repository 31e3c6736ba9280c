#pragma once

class QELLayer;

/// The three stars of a regular achievement, "star_0" to "star_2" in a layout: one full for each level collected.
namespace achievement_stars {

inline constexpr int kCount = 3;
inline constexpr const char* kFull = "star_rate_full.webp";
inline constexpr const char* kEmpty = "rate_star_empty.webp";

/// Also takes away what a collect animation left on them.
void fill(const QELLayer& layout, int levelsCollected);

}  // namespace achievement_stars
