/*
 * Turns the high-resolution clock's current tick count into a 64-bit generator seed.
 */
#include "generation/RandomSource.h"

#include <chrono>

namespace tessera::generation {

std::uint64_t SplitMix::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace tessera::generation
