#pragma once
// Where an automatic player's finger goes: a phase and a point in screen
// pixels (lower-left origin, as touches arrive from the platform); an Up or a
// Cancel happens where the finger last was.
#include <functional>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace harness {

using TouchSink = std::function<void(engine::PointerPhase phase, engine::Vec2 screen)>;

}  // namespace harness
