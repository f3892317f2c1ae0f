#pragma once
// Input made by something other than the machine's own devices: an automatic
// player's finger, and later its keys and buttons. The engine reads every
// source once a frame, right after the platform's events, and treats what it
// gives exactly as if a person had made it (same finger table, same UI
// dispatch), so every layer from touches to pieces takes part.
//
//   auto script = std::make_shared<MySource>();
//   engine::Input::AddSource(script);     // read from the next frame on
//   ...
//   engine::Input::RemoveSource(script.get());
#include <memory>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events made since the last call, in the order they happened.
    // Finger ids share one space with the platform's (the mouse is 0).
    virtual void Poll(std::vector<PlatformEvent>& out) = 0;
};

namespace Input {
// The engine keeps the source until it is removed or the engine ends.
void AddSource(std::shared_ptr<InputSource> source);
void RemoveSource(const InputSource* source);
}  // namespace Input

}  // namespace engine
