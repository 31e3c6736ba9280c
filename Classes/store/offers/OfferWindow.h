#pragma once

/// How long after an offer's end a purchase that the store confirms late still belongs to it, in seconds.
inline constexpr double kOfferPurchaseGraceSeconds = 30;

/// When a timed offer runs, in server seconds: from its start up to, but not including, its end. A purchase is judged
/// at the time the store confirms it, so one that was started just before the end counts for a little longer.
///
///     const OfferWindow window{startTimestamp, endTimestamp};
///     if (window.contains(now)) ...                // running now
///     if (window.containsPurchase(boughtAt)) ...   // bought in time
struct OfferWindow {
    double start = 0;
    double end = 0;

    /// start <= time < end + grace.
    constexpr bool contains(double time, double graceSeconds = 0) const {
        return start <= time && time < end + graceSeconds;
    }
    constexpr bool containsPurchase(double time) const { return contains(time, kOfferPurchaseGraceSeconds); }
};
