#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance, so that a seeded run repeats exactly.
class Random {
public:
    /// The upper bound is excluded; equal bounds give that bound, reversed ones are swapped.
    static int Range(int from, int to);
    static float Range(float from, float to);
    /// From 0 to below 1.
    static float Value();

    static void Seed(uint64_t seed);
    /// Draws come from this function, as a fraction from 0 to below 1, until it is replaced by an empty one.
    static void Replace(std::function<double()> source);
};

/// While it lives, draws come from a copy of the stream, which is then thrown away: what runs meanwhile, such as a read
/// made only to see whether it can be made, leaves every later draw as it would have been.
class RandomAside {
public:
    RandomAside();
    ~RandomAside();
    RandomAside(const RandomAside&) = delete;
    RandomAside& operator=(const RandomAside&) = delete;
};

}  // namespace engine
