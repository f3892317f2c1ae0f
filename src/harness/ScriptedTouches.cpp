/*
 * Scripted touches wait in a queue until the engine polls, then leave in the order they were made.
 * Install comes before Sink, because the sink works through the weak reference set there.
 */
#include "harness/ScriptedTouches.h"

namespace harness {

std::shared_ptr<ScriptedTouches> ScriptedTouches::Install() {
    auto touches = std::make_shared<ScriptedTouches>();
    touches->self = touches;
    engine::Input::AddSource(touches);
    return touches;
}

void ScriptedTouches::Touch(engine::PointerPhase phase, engine::Vec2 screen) {
    // A lift has no position of its own: it happens where the finger was.
    if (phase == engine::PointerPhase::Up || phase == engine::PointerPhase::Cancel) screen = lastPosition;
    // Kept for a later lift; before any touch it still holds its initial value.
    lastPosition = screen;
    engine::PlatformEvent event;
    event.kind = engine::PlatformEvent::Kind::Pointer;
    event.phase = phase;
    event.fingerId = FINGER;
    event.position = screen;
    pending.push_back(event);
}

TouchSink ScriptedTouches::Sink() {
    return [weak = self](engine::PointerPhase phase, engine::Vec2 screen) {
        // Once the source is gone, a sink still held by a driver does nothing.
        if (const auto touches = weak.lock()) touches->Touch(phase, screen);
    };
}

void ScriptedTouches::Poll(std::vector<engine::PlatformEvent>& out) {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
}

}  // namespace harness
