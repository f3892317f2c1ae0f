#pragma once

#include <functional>

namespace tessera::services {

// Random numbers for the masks and unlock markers of the progress records.
// The game points this at the engine's shared random source; until then (and in
// the pure-logic tests) a private generator seeded from the device is used.
class ProgressRandom {
public:
    // A draw in [minInclusive, maxExclusive).
    using Source = std::function<int(int minInclusive, int maxExclusive)>;

    static int Range(int minInclusive, int maxExclusive);

    // An empty source puts the private generator back.
    static void SetSource(Source source);
};

}  // namespace tessera::services
