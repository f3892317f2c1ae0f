#pragma once
// A scripted finger and keyboard the engine reads every frame as if a person
// had made the touches and pressed the keys: the automatic players' way into
// the game, offscreen and in a window alike.
//
//   auto input = harness::ScriptedInput::Install();   // on the running engine
//   harness::Autoplay autoplay(input->Sink());          // levels play themselves
//   harness::Autoplay byKeys(input->Sink(), harness::DemoPlayer::Way::Keys, input->KeySink());
#include <functional>
#include <memory>
#include <vector>

#include "engine/InputSource.h"
#include "harness/TouchSink.h"

namespace harness {

class ScriptedInput : public engine::InputSource {
public:
    // The mouse's finger: a run driven by script has no other pointer in use.
    static constexpr int64_t FINGER = 0;

    // Made and added to the running engine, which keeps it until it ends.
    static std::shared_ptr<ScriptedInput> Install();

    // A touch of the finger, delivered with the next frame's events.
    void Touch(engine::PointerPhase phase, engine::Vec2 screen);
    // Touch, as a sink for the drivers; it holds the source only weakly.
    TouchSink Sink();
    // A key (or a controller's button, which arrives as the same key) going down or up.
    void Key(engine::Key key, bool down);
    std::function<void(engine::Key key, bool down)> KeySink();

    void Poll(std::vector<engine::PlatformEvent>& out) override;

private:
    std::vector<engine::PlatformEvent> pending;
    engine::Vec2 lastPosition;
    std::weak_ptr<ScriptedInput> self;
};

}  // namespace harness
