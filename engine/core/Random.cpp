/*
 * Draws numbers by stepping a 64-bit state and mixing its bits; the ranges and fractions are all
 * derived from that. New generators take their seed from the system or, once a seed is fixed, from
 * a second generator behind a lock.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

// Guards `fixedSeeds` alone; the shared source has no lock.
std::mutex seedMutex;
std::optional<Random> fixedSeeds;

}  // namespace

Random& Random::shared() {
    static Random random;
    return random;
}

std::uint64_t Random::freshSeed() {
    std::lock_guard lock(seedMutex);
    if (fixedSeeds) return fixedSeeds->next();
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

void Random::fixSeed(std::optional<std::uint64_t> seed) {
    // Fetched before the lock: the first call constructs the source, whose seed comes from
    // `freshSeed`, and that takes the same mutex.
    Random& random = shared();
    {
        std::lock_guard lock(seedMutex);
        fixedSeeds = seed ? std::optional(Random(*seed)) : std::nullopt;
    }
    // Outside the lock for the same reason, and after the change, so that the new seed is the
    // first of the fixed sequence.
    random = Random();
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::between(int low, int high) {
    // Returns without drawing, so the sequence does not advance.
    if (high <= low) return low;
    // Widened to 64 bits, as the count may not fit an int. For 1 to 6 the index runs from 0 to 5.
    return static_cast<int>(low + static_cast<std::int64_t>(index(std::int64_t{high} - low + 1)));
}

float Random::between(float low, float high) {
    return low + (high - low) * fraction();
}

float Random::fraction() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so nothing rounds up to 1: the greatest result is 16777215 /
    // 16777216.
    return static_cast<float>(next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

std::size_t Random::index(std::size_t count) {
    return count ? next() % count : 0;
}

}  // namespace engine
