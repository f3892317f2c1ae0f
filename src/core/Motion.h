#pragma once
// Less motion on screen, for children whom movement upsets or distracts: the
// backgrounds stand still, balloons rise straight, transitions are short.
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"

namespace core::Motion {

// How much of a transition's time is left with less motion.
inline constexpr float SHORTER = 0.25f;

inline bool Less() {
    return engine::Prefs::GetInt(PlayerPreferences::LESS_MOTION, Constants::LESS_MOTION_DEFAULT) > 0;
}

inline float TransitionTime(float seconds) { return Less() ? seconds * SHORTER : seconds; }

}  // namespace core::Motion
