/*
 * Bounds and rounds numbers, with fixed results for a zero whole and for NaN.
 */
#include "Base/util/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

float toPercent(int part, int whole) {
    return whole == 0 ? 100.f : std::min(static_cast<float>(part) * 100.f / static_cast<float>(whole), 100.f);
}

int truncateToInt(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double roundToDecimalPlaces(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}
