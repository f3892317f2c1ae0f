/*
 * Translates SDL's keyboard and controller events into the engine's key events, and can also make
 * such input itself. Translate sorts the events: keys and buttons go straight to Emit, while the
 * left stick goes through Stick, which keeps the held direction for each controller and reports
 * only changes. PushKey and the virtual controller put their input in at SDL's end, so that it can
 * reach Translate in the same form as a person's. Controllers are opened as SDL announces them and
 * stay in `controllers` until they are unplugged or this object ends.
 */
#include "engine/sdl/SdlControls.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// The stick counts as pushed past half way, and as let go below a third, so
// a resting thumb does not flicker between the two.
constexpr int STICK_PUSHED = 16384;
// Between the two limits the stick keeps its last state: 13000 leaves a pushed stick pushed and a
// resting one at rest.
constexpr int STICK_LET_GO = 10923;

}  // namespace

SdlControls::SdlControls(bool withoutFocus) {
    // SDL drops a controller's input while no window of ours has the focus,
    // and an offscreen run never has it.
    if (withoutFocus) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A failure is only remembered here. AttachVirtualController reports it, and the destructor
    // then does not quit a subsystem that never started.
    ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void SdlControls::PushKey(Key key, bool down) {
    // Zeroed, so `repeat` is 0 and Translate does not skip the event as a repeat.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    switch (key) {
        case Key::Left: e.key.keysym.sym = SDLK_LEFT; break;
        case Key::Right: e.key.keysym.sym = SDLK_RIGHT; break;
        case Key::Up: e.key.keysym.sym = SDLK_UP; break;
        case Key::Down: e.key.keysym.sym = SDLK_DOWN; break;
        case Key::Next: e.key.keysym.sym = SDLK_TAB; break;
        case Key::Previous:
            e.key.keysym.sym = SDLK_TAB;
            // Translate tells Previous from Next by this modifier alone, as both are Tab.
            e.key.keysym.mod = KMOD_LSHIFT;
            break;
        case Key::Press: e.key.keysym.sym = SDLK_RETURN; break;
        case Key::Turn: e.key.keysym.sym = SDLK_r; break;
        case Key::Count: return;
    }
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

// Needs the controller subsystem, so it fails with a reason in `why` when that did not start.
bool SdlControls::AttachVirtualController(std::string& why) {
    if (!ready) {
        why = "game controllers cannot be used here: " + std::string(SDL_GetError());
        return false;
    }
    // With as many axes and buttons as SDL's controller layout has, SDL_CONTROLLER_BUTTON_* values
    // serve directly as button indices in PressVirtualButton.
    virtualIndex =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // If the device was attached but cannot be opened, virtualIndex stays set and the destructor
    // still detaches it.
    if (virtualIndex < 0 || !(virtualStick = SDL_JoystickOpen(virtualIndex))) {
        why = "no virtual game controller: " + std::string(SDL_GetError());
        return false;
    }
    return true;
}

// Does nothing without an attached virtual controller. It only sets the button's state; SDL makes
// the event from it when it next updates its joysticks.
void SdlControls::PressVirtualButton(Key key, bool down) {
    if (!virtualStick) return;
    int button = -1;
    switch (key) {
        case Key::Left: button = SDL_CONTROLLER_BUTTON_DPAD_LEFT; break;
        case Key::Right: button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT; break;
        case Key::Up: button = SDL_CONTROLLER_BUTTON_DPAD_UP; break;
        case Key::Down: button = SDL_CONTROLLER_BUTTON_DPAD_DOWN; break;
        case Key::Next: button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER; break;
        case Key::Previous: button = SDL_CONTROLLER_BUTTON_LEFTSHOULDER; break;
        case Key::Press: button = SDL_CONTROLLER_BUTTON_A; break;
        case Key::Turn: button = SDL_CONTROLLER_BUTTON_X; break;
        case Key::Count: return;
    }
    SDL_JoystickSetVirtualButton(virtualStick, button, down ? 1 : 0);
}

// Works from the inside out: the stick is closed before its device is detached, and every
// controller is closed before the subsystem that owns the handles quits.
SdlControls::~SdlControls() {
    if (virtualStick) SDL_JoystickClose(virtualStick);
    if (virtualIndex >= 0) SDL_JoystickDetachVirtual(virtualIndex);
    for (auto& [id, c] : controllers) SDL_GameControllerClose(c.handle);
    if (ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Key events borrow the pointer's phases: Down for pressed, Up for let go.
void SdlControls::Emit(std::vector<PlatformEvent>& out, Key key, bool down) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::Key;
    event.phase = down ? PointerPhase::Down : PointerPhase::Up;
    event.key = key;
    out.push_back(event);
}

// Makes the stick act like arrow keys. Each axis is held as -1, 0 or 1, and a key event goes out
// only when that value changes, however many motion events arrive.
void SdlControls::Stick(Controller& c, int axis, int value, std::vector<PlatformEvent>& out) {
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    // A reference, so the new direction written at the end is kept in the controller for the next
    // event.
    int& state = horizontal ? c.stickX : c.stickY;
    int now = state;
    // Values 20000, 12000, 8000 in turn give 1, still 1, then 0: 12000 matches none of the three
    // tests and leaves `now` at the old state.
    if (value >= STICK_PUSHED) now = 1;
    else if (value <= -STICK_PUSHED) now = -1;
    else if (value > -STICK_LET_GO && value < STICK_LET_GO) now = 0;
    if (now == state) return;
    // SDL's y grows downwards.
    const auto keyOf = [horizontal](int direction) {
        return horizontal ? (direction > 0 ? Key::Right : Key::Left) : (direction > 0 ? Key::Down : Key::Up);
    };
    // The old direction is let go before the new one is pressed. A stick thrown from right to left
    // in one step sends Right up, then Left down, so opposite keys are not held together.
    if (state != 0) Emit(out, keyOf(state), false);
    if (now != 0) Emit(out, keyOf(now), true);
    state = now;
}

// True means the event was dealt with here, even if nothing was added to `out`; false leaves it to
// the caller. One event can add several entries, or none.
bool SdlControls::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // the engine repeats at its own pace
            const bool down = e.type == SDL_KEYDOWN;
            switch (e.key.keysym.sym) {
                case SDLK_LEFT: Emit(out, Key::Left, down); return true;
                case SDLK_RIGHT: Emit(out, Key::Right, down); return true;
                case SDLK_UP: Emit(out, Key::Up, down); return true;
                case SDLK_DOWN: Emit(out, Key::Down, down); return true;
                case SDLK_TAB: Emit(out, (e.key.keysym.mod & KMOD_SHIFT) ? Key::Previous : Key::Next, down); return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_SPACE: Emit(out, Key::Press, down); return true;
                case SDLK_r: Emit(out, Key::Turn, down); return true;
                default: return false;
            }
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // When adding, `which` is a device index, but removal and axis events carry the
            // instance id. The map is therefore keyed by the id asked for here.
            if (SDL_GameController* handle = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
                // SDL counts how often a controller is opened, so closing the second handle leaves
                // the stored one usable.
                if (controllers.count(id)) SDL_GameControllerClose(handle);  // told twice: once at start, once here
                else controllers[id].handle = handle;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = controllers.find(e.cdevice.which);
            // A controller that was never opened here, or is already gone, has nothing to let go.
            if (it == controllers.end()) return true;
            SDL_GameControllerClose(it->second.handle);
            controllers.erase(it);
            // What it held is let go; the game puts back a piece it carried.
            for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Press, Key::Turn}) Emit(out, key, false);
            // Follows the releases in `out`, so a reader going in order sees the keys come up
            // before the controller is gone.
            PlatformEvent gone;
            gone.kind = PlatformEvent::Kind::ControllerGone;
            out.push_back(gone);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Emit(out, Key::Left, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Emit(out, Key::Right, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: Emit(out, Key::Up, down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Emit(out, Key::Down, down); break;
                case SDL_CONTROLLER_BUTTON_A: Emit(out, Key::Press, down); break;
                case SDL_CONTROLLER_BUTTON_X:
                case SDL_CONTROLLER_BUTTON_Y: Emit(out, Key::Turn, down); break;
                // The shoulders walk the focus as Tab and Shift+Tab do.
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: Emit(out, Key::Next, down); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: Emit(out, Key::Previous, down); break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    // Back is a single event without a release, so only the press counts.
                    if (down) {
                        PlatformEvent back;
                        back.kind = PlatformEvent::Kind::Back;
                        out.push_back(back);
                    }
                    break;
                default: break;
            }
            // Buttons without a meaning here are also reported as dealt with.
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = controllers.find(e.caxis.which);
            // The right stick, the triggers and controllers not in the map are passed over, but
            // still count as dealt with.
            if (it != controllers.end() &&
                (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
                Stick(it->second, e.caxis.axis, e.caxis.value, out);
            return true;
        }
        default: return false;
    }
}

}  // namespace engine::sdl
