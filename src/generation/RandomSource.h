#pragma once

#include <cstdint>
#include <random>

namespace tessera::generation {

// The random draws the generation code needs. The game passes an adapter over
// the engine's shared random source; tools and tests use StdRandomSource.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

class StdRandomSource final : public RandomSource {
public:
    explicit StdRandomSource(std::uint32_t seed) : engine(seed) {}

    // Seeded from the clock, as the game does outside tests.
    static StdRandomSource FromClock();

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
    }

private:
    std::mt19937 engine;
};

}  // namespace tessera::generation
