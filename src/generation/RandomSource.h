#pragma once

#include <cstdint>

namespace tessera::generation {

// The random draws the generation code needs. The game passes an adapter over
// the engine's shared random source; tools and tests use SeededRandomSource.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A small, fast generator (SplitMix64 with an unbiased multiply-shift
// bound). The solver draws a few thousand numbers per attempt, and the
// standard Mersenne Twister cost a fifth of an attempt's time.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    std::uint32_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    // Uniform in [0, bound) for bound > 0, without modulo bias.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t product = static_cast<std::uint64_t>(Next()) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = (0U - bound) % bound;
            while (low < threshold) {
                product = static_cast<std::uint64_t>(Next()) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    // A seed that differs from run to run.
    static std::uint64_t ClockSeed();

private:
    std::uint64_t state;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : generator(seed) {}

    // Seeded from the clock, as the game does outside tests.
    static SeededRandomSource FromClock() { return SeededRandomSource(SplitMix::ClockSeed()); }

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + generator.Below(span));
    }

private:
    SplitMix generator;
};

}  // namespace tessera::generation
