#pragma once
// Owns all engine state and runs the frame loop. Exactly one Engine exists at a time
// (the static facades Time::, Input::, Scenes::, ... reach it); tests make a fresh
// one per test with the headless platform.
//
// One RunFrame():
//   1. time sampled; platform events: touches, back key, UI pointer events
//   2. pending Start() calls
//   3. EngineUpdate of engine components (the game's frame dispatcher: tweens, then
//      every BaseComponent's OnUpdate); then tweens, if nobody advanced them
//   4. routines resume
//   5. EngineLateUpdate (the dispatcher's late step)
//   6. deferred destruction
//   7. frame boundary: scene change, asynchronous loads finish
//   8. draw: world sprites by layer, order, creation; then the UI canvases
//   9. the platform waits for the next frame
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Platform.h"

namespace engine {

struct EngineState;

class Engine {
public:
    explicit Engine(std::unique_ptr<Platform> platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    void RunFrame();
    bool ShouldQuit() const;
    uint64_t FrameCount() const;
    Platform& GetPlatform();

    // Test and tool helpers.
    void RunFrames(int count);
    // Runs frames until done() holds (checked before each frame) or maxFrames ran;
    // true when done() held.
    bool UpdateUntil(int maxFrames, const std::function<bool()>& done);
    // Runs frames for at least this much game time.
    void RunSeconds(float seconds);

    EngineState& State() { return *state; }

private:
    std::unique_ptr<EngineState> state;
};

}  // namespace engine
