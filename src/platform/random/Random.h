#pragma once

#include "platform/random/RandomGenerator.h"

#include <cstdint>
#include <optional>

namespace platform {

// The game's shared random numbers. Seeded from the clock at start; InitState reseeds it.
//
// SetReproducible(seed) is the one switch that makes every draw of the game repeatable: it
// reseeds the shared generator and makes MakeShuffleGenerator hand out generators seeded from
// a fixed sequence derived from the seed instead of the clock.
//
// Like the rest of the game, it is used from the main thread only.
class Random {
public:
    static void InitState(std::uint64_t seed);

    // [min, max): lower bound included, upper excluded; min when min == max.
    static int Range(int min, int max);
    // [min, max]: both bounds included.
    static float Range(float min, float max);
    // [0, 1], both included.
    static float Value();

    // A fresh generator for one shuffle: clock-seeded, or the next of the seeded sequence
    // while the game is reproducible.
    static RandomGenerator MakeShuffleGenerator();

    static void SetReproducible(std::uint64_t seed);
    // Back to clock seeds for shuffles and a fresh clock seed for the shared generator.
    static void ClearReproducible();
    static std::optional<std::uint64_t> ReproducibleSeed();

    // The shared generator itself (for standard algorithms that take a bit generator).
    static RandomGenerator& Shared();
};

} // namespace platform
