/*
 * Numbers the game's phases; a zero-initialised value reads as Preparing.
 */
#pragma once
#include <cstdint>

namespace core {

enum class GameState : int32_t { Preparing = 0, Running = 1, Paused = 2, Finished = 3, Failed = 4 };

}  // namespace core
