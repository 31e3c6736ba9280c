#pragma once

#include <cstdint>
#include <string_view>

/// Random numbers that can be replayed: the n-th of a sequence is the Squirrel3 noise of n under the seed. The static
/// operations draw from one shared sequence, seeded by the time of its first use. Main thread only.
class SqRandom {
public:
    static constexpr std::uint32_t kProbabilitySteps = 10'000'000;

    static SqRandom& get();
    static std::uint32_t noise(std::uint32_t position, std::uint32_t seed);

    static void seed(std::uint32_t seed);
    static void seed(std::string_view text);

    /// Below `limit`; any number when that is 0.
    static std::uint32_t getInt(std::uint32_t limit);
    /// From `min` up to, but not including, `max`.
    static std::uint32_t getIntInRange(std::uint32_t min, std::uint32_t max);
    /// In [0, 1).
    static float getProbability(std::uint32_t steps = kProbabilitySteps);
    static float getProbabilityInRange(float low, float high);
    static bool getBool();

    explicit SqRandom(std::uint32_t seed) : seed_(seed) {}

    std::uint32_t random(std::uint32_t min, std::uint32_t max);

private:
    std::uint32_t position_ = 0;
    std::uint32_t seed_;
};
