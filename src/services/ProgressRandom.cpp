/*
 * Draws from the source last given to SetSource, or from a private generator while that is empty.
 */
#include "services/ProgressRandom.h"

#include <random>
#include <utility>

namespace tessera::services {
namespace {

// A function-local static is built on first use, so static initialisers elsewhere can already
// draw.
ProgressRandom::Source& CurrentSource() {
    static ProgressRandom::Source source;
    return source;
}

int PrivateRange(int minInclusive, int maxExclusive) {
    static std::mt19937 generator{std::random_device{}()};
    // This distribution includes both ends, hence the -1: (0, 10) gives 0 to 9.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

}  // namespace

int ProgressRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing: (5, 5) returns 5.
    if (maxExclusive <= minInclusive) return minInclusive;
    const Source& source = CurrentSource();
    return source ? source(minInclusive, maxExclusive) : PrivateRange(minInclusive, maxExclusive);
}

void ProgressRandom::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace tessera::services
