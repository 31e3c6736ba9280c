#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

/// A small, fast source of random numbers that gives the same sequence for the same seed on every platform.
class Random {
public:
    /// The source that the game draws from. Main thread only.
    static Random& shared();

    /// A seed for any generator, from the system's entropy or, after `fixSeed`, from a repeatable sequence. Any thread.
    static std::uint64_t freshSeed();
    /// Makes a run repeatable: reseeds the shared source and fixes every later fresh seed. Empty undoes it.
    static void fixSeed(std::optional<std::uint64_t> seed);

    explicit Random(std::uint64_t seed = freshSeed()) : state_(seed) {}

    std::uint64_t next();
    /// From `low` to `high`, both included.
    int between(int low, int high);
    float between(float low, float high);
    /// From 0 up to, but not including, 1.
    float fraction();
    /// An index into `count` things; 0 when there are none.
    std::size_t index(std::size_t count);

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(const List& list) {
        return *std::next(list.begin(), index(list.size()));
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
