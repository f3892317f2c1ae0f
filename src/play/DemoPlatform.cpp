#include "play/DemoPlatform.h"

namespace play {

void DemoPlatform::Touch(engine::PointerPhase phase, engine::Vec2 screen) {
    // A lift has no position of its own: it happens where the finger was.
    if (phase == engine::PointerPhase::Up || phase == engine::PointerPhase::Cancel) screen = lastPosition;
    lastPosition = screen;
    engine::PlatformEvent event;
    event.kind = engine::PlatformEvent::Kind::Pointer;
    event.phase = phase;
    event.fingerId = DEMO_FINGER;
    event.position = screen;
    pending.push_back(event);
}

void DemoPlatform::PollEvents(std::vector<engine::PlatformEvent>& out) {
    inner->PollEvents(out);
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
}

}  // namespace play
