#pragma once
// Keys and game controllers, as the game's own keys (engine::Key): arrows,
// Tab, Enter, Space and R on the keyboard; the d-pad, the left stick, A, B,
// X and Y on any controller, plugged in before or during play. Several
// controllers act as one. Escape and F11 stay with the platform.
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace engine::sdl {

class SdlControls {
public:
    // withoutFocus: controllers are heard with no window focused (offscreen).
    explicit SdlControls(bool withoutFocus);
    ~SdlControls();
    SdlControls(const SdlControls&) = delete;
    SdlControls& operator=(const SdlControls&) = delete;

    // Adds what the event means to `out`; false when it is none of ours.
    bool Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

    int ControllerCount() const { return static_cast<int>(controllers.size()); }

    // For an automatic player: its keys as SDL's own key events, and a
    // virtual controller whose buttons it presses, so both take the way a
    // person's keys and controller take.
    static void PushKey(Key key, bool down);
    bool AttachVirtualController(std::string& why);
    void PressVirtualButton(Key key, bool down);

private:
    struct Controller {
        _SDL_GameController* handle = nullptr;
        int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction the stick is pushed
    };
    static void Emit(std::vector<PlatformEvent>& out, Key key, bool down);
    void Stick(Controller& c, int axis, int value, std::vector<PlatformEvent>& out);

    bool ready = false;
    int virtualIndex = -1;
    _SDL_Joystick* virtualStick = nullptr;
    std::map<int, Controller> controllers;  // by joystick instance id
};

}  // namespace engine::sdl
