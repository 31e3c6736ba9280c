/*
 * Makes repeatable random numbers by hashing a counter: each draw mixes the position with the seed
 * and moves the position on by one. The static draws share one instance, and seeding replaces it
 * whole, which also takes its position back to zero.
 */
#include "Base/util/SqRandom.h"

#include <cmath>

#include "Base/util/Digest.h"
#include "engine/core/Clock.h"

using std::uint32_t;

SqRandom& SqRandom::get() {
    static SqRandom shared(static_cast<std::int64_t>(engine::Clock::now()));
    return shared;
}

uint32_t SqRandom::noise(uint32_t position, uint32_t seed) {
    uint32_t bits = position * 0xB5297A4D + seed;
    bits ^= bits >> 8;
    bits += 0x68E31DA4;
    bits ^= bits << 8;
    bits *= 0x1B56C4E9;
    return bits ^ bits >> 8;
}

void SqRandom::seed(uint32_t seed) {
    get() = SqRandom(seed);
}

void SqRandom::seed(std::string_view text) {
    // The digest's four big-endian words, xored.
    uint32_t folded = 0;
    // The rotation comes full circle after four bytes, so bytes 0, 4, 8 and 12 all land in the top
    // byte.
    for (std::uint8_t byte : md5Digest(text)) folded = (folded << 8 | folded >> 24) ^ byte;
    seed(folded);
}

uint32_t SqRandom::getInt(uint32_t limit) {
    return get().random(0, limit);
}

uint32_t SqRandom::getIntInRange(uint32_t min, uint32_t max) {
    return get().random(min, max);
}

float SqRandom::getProbability(uint32_t steps) {
    // The default step count is below 2^24, so both numbers are exact as floats and the quotient
    // stays under 1.
    return static_cast<float>(getInt(steps)) / static_cast<float>(steps);
}

float SqRandom::getProbabilityInRange(float low, float high) {
    return std::fma(high - low, getProbability(), low);
}

bool SqRandom::getBool() {
    return getInt(2) == 1;
}

uint32_t SqRandom::random(uint32_t min, uint32_t max) {
    const uint32_t value = noise(position_++, seed_);
    // Equal bounds skip the modulo, which would divide by zero, and add the raw noise to the
    // minimum.
    return min + (max == min ? value : value % (max - min));
}
