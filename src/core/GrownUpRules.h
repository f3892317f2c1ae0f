#pragma once
// What a parent or teacher decided for this run (the settings file and the
// command line), read by the screens that obey it. Set once at start.
#include "core/LevelMode.h"

namespace core {

struct GrownUpRules {
    // The game cannot be left from inside: no exit question, the close button is ignored.
    static inline bool noQuitting = false;
    // The settings show their values, but a child cannot move them.
    static inline bool settingsLocked = false;
    // One bit per mode (1 << LevelMode value); the home screen offers only these.
    static inline unsigned offeredModes = 0xF;

    static bool Offers(LevelMode mode) { return (offeredModes >> static_cast<int>(mode)) & 1u; }
};

}  // namespace core
