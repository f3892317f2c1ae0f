/*
 * Combines two yes-or-no traits in one mode; a new mode answers false to both predicates until it
 * is listed there.
 */
#pragma once
#include <cstdint>

namespace core {

enum class LevelMode : int32_t { Normal = 0, Hard = 1, NormalTimed = 2, HardTimed = 3 };

constexpr bool IsRotatable(LevelMode m) { return m == LevelMode::Hard || m == LevelMode::HardTimed; }
constexpr bool IsTimed(LevelMode m) { return m == LevelMode::NormalTimed || m == LevelMode::HardTimed; }

}  // namespace core
