#pragma once
// A scripted finger the engine reads every frame as if a person's finger had
// made the touches: the automatic players' way into the game, offscreen and in
// a window alike.
//
//   auto touches = harness::ScriptedTouches::Install();   // on the running engine
//   harness::Autoplay autoplay(touches->Sink());          // levels play themselves
#include <memory>
#include <vector>

#include "engine/InputSource.h"
#include "harness/TouchSink.h"

namespace harness {

class ScriptedTouches : public engine::InputSource {
public:
    // The mouse's finger: a run driven by script has no other pointer in use.
    static constexpr int64_t FINGER = 0;

    // Made and added to the running engine, which keeps it until it ends.
    static std::shared_ptr<ScriptedTouches> Install();

    // A touch of the finger, delivered with the next frame's events.
    void Touch(engine::PointerPhase phase, engine::Vec2 screen);
    // Touch, as a sink for the drivers; it holds the source only weakly.
    TouchSink Sink();

    void Poll(std::vector<engine::PlatformEvent>& out) override;

private:
    std::vector<engine::PlatformEvent> pending;
    engine::Vec2 lastPosition;
    std::weak_ptr<ScriptedTouches> self;
};

}  // namespace harness
