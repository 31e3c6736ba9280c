/*
 * Creates and seeds the random engines behind shuffling.
 */
#include "Base/util/Shuffle.h"

#include "engine/core/Random.h"

std::minstd_rand& getRandomEngine() {
    static std::minstd_rand engine = makeSeededRandomEngine();
    return engine;
}

std::minstd_rand makeSeededRandomEngine() {
    const auto seed =
        static_cast<std::minstd_rand::result_type>(engine::Random::freshSeed() % std::minstd_rand::modulus);
    // A generator without an increment would stay at zero forever.
    return std::minstd_rand(seed == 0 ? 1 : seed);
}
