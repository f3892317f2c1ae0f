/*
 * Scripted touches and key presses become platform events in one shared queue, which the engine
 * empties when it polls, so touches and keys keep the order they were made in. Both sinks reach
 * the queue through a weak reference that Install sets, so an object meant to hand out sinks has
 * to come from there.
 */
#include "harness/ScriptedInput.h"

namespace harness {

std::shared_ptr<ScriptedInput> ScriptedInput::Install() {
    auto touches = std::make_shared<ScriptedInput>();
    touches->self = touches;
    engine::Input::AddSource(touches);
    return touches;
}

void ScriptedInput::Touch(engine::PointerPhase phase, engine::Vec2 screen) {
    // A lift has no position of its own: it happens where the finger was.
    if (phase == engine::PointerPhase::Up || phase == engine::PointerPhase::Cancel) screen = lastPosition;
    // Down at (100, 200), Move to (140, 200), then Up with any point: the Up is queued at (140,
    // 200).
    lastPosition = screen;
    engine::PlatformEvent event;
    event.kind = engine::PlatformEvent::Kind::Pointer;
    event.phase = phase;
    event.fingerId = FINGER;
    event.position = screen;
    pending.push_back(event);
}

TouchSink ScriptedInput::Sink() {
    return [weak = self](engine::PointerPhase phase, engine::Vec2 screen) {
        if (const auto touches = weak.lock()) touches->Touch(phase, screen);
    };
}

void ScriptedInput::Key(engine::Key key, bool down) {
    engine::PlatformEvent event;
    event.kind = engine::PlatformEvent::Kind::Key;
    event.phase = down ? engine::PointerPhase::Down : engine::PointerPhase::Up;
    event.key = key;
    pending.push_back(event);
}

std::function<void(engine::Key, bool)> ScriptedInput::KeySink() {
    return [weak = self](engine::Key key, bool down) {
        if (const auto input = weak.lock()) input->Key(key, down);
    };
}

void ScriptedInput::Poll(std::vector<engine::PlatformEvent>& out) {
    out.insert(out.end(), pending.begin(), pending.end());
    // Emptied after the copy so that no event is delivered twice.
    pending.clear();
}

}  // namespace harness
