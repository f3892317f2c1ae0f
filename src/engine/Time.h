#pragma once
// Time as the game sees it, sampled once at the start of each frame.
#include <cstdint>

namespace engine::Time {

inline constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

float Now();          // game time, seconds since start; stands still while suspended
float DeltaTime();    // this frame's game time, at most MAX_DELTA_TIME; 0 while suspended
double RealNow();     // platform clock, seconds since start
uint64_t FrameCount();

}  // namespace engine::Time
