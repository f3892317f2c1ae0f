#include "generation/RandomSource.h"

#include <chrono>

namespace tessera::generation {

StdRandomSource StdRandomSource::FromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return StdRandomSource(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace tessera::generation
