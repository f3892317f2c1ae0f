#pragma once
// The rule every press-triggered control of the game shares: a press counts
// only when it comes strictly later than tapRate seconds after the last one
// that counted, so a child's double tap does not do the thing twice.
#include <limits>

namespace ui {

// Before the first accepted press there is no last press at all: the very
// first tap always counts, even in the first half second of the run.
inline constexpr float NO_PRESS_YET = -std::numeric_limits<float>::infinity();

inline bool IsPastTapRate(float now, float lastTime, float tapRate) { return now > lastTime + tapRate; }

// The press state of Button and ToggleButton.
struct TapRateGate {
    bool interactable = true;
    float tapRate = 0.5f;
    float lastTime = NO_PRESS_YET;  // game time of the last accepted press

    // Whether a press now counts; when it does, it becomes the last press. A
    // dropped press (too soon, or not interactable) leaves lastTime alone.
    bool Accept(float now) {
        if (!interactable || !IsPastTapRate(now, lastTime, tapRate)) return false;
        lastTime = now;
        return true;
    }
};

}  // namespace ui
