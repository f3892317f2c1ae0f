#pragma once
// The shared random source. Seeded from the machine at start; tests may Seed it.
#include <cstdint>

namespace engine::Random {

int Range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
float Range(float minInclusive, float maxInclusive);
float Value();  // 0..1, both ends included
void Seed(uint32_t seed);
// Whether Seed was called: generators of their own then take their seeds from
// this source, so one seed replays a whole run.
bool IsSeeded();

}  // namespace engine::Random
