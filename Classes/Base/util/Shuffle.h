#pragma once

#include <cstddef>
#include <random>
#include <utility>

/// The game's one random engine for shuffles: a minimal-standard linear congruential generator, made at its first use
/// and seeded from the system's entropy (repeatable after `engine::Random::fixSeed`). Main thread only. A test may
/// `seed` it again.
std::minstd_rand& getRandomEngine();
/// A new engine seeded as the shared one is, for draws that keep a sequence of their own.
std::minstd_rand makeSeededRandomEngine();

/// Puts the entries of a vector (or any list with indices) in a random order: a forward Fisher-Yates pass over the
/// shared engine. Every order is equally likely; a list of fewer than two entries stays as it is.
template <class List>
void shuffle(List& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<std::size_t> offset(0, count - 1 - i);
        if (const std::size_t k = offset(getRandomEngine()); k != 0) std::swap(list[i], list[i + k]);
    }
}
