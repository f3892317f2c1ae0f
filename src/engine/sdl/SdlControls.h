#pragma once
// Keys and game controllers, as the game's own keys (engine::Key): arrows,
// Tab, Enter, Space and R on the keyboard; the d-pad, the left stick, A, B,
// X and Y on any controller, plugged in before or during play. Several
// controllers act as one. Escape and F11 stay with the platform.
#include <map>
#include <vector>

#include "engine/Platform.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::sdl {

class SdlControls {
public:
    SdlControls();
    ~SdlControls();
    SdlControls(const SdlControls&) = delete;
    SdlControls& operator=(const SdlControls&) = delete;

    // Adds what the event means to `out`; false when it is none of ours.
    bool Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

    int ControllerCount() const { return static_cast<int>(controllers.size()); }

private:
    struct Controller {
        _SDL_GameController* handle = nullptr;
        int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction the stick is pushed
    };
    static void Emit(std::vector<PlatformEvent>& out, Key key, bool down);
    void Stick(Controller& c, int axis, int value, std::vector<PlatformEvent>& out);

    bool ready = false;
    std::map<int, Controller> controllers;  // by joystick instance id
};

}  // namespace engine::sdl
