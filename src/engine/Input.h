#pragma once
// Touches and the back key, as they stood at the start of this frame.
#include <string>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // small number, stable while the finger is down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, lower-left origin
    Vec2 deltaPosition;  // movement since the previous frame, pixels
    // Where and when the finger landed: a press and a move can arrive in one
    // frame, and what the finger lifts is what lay under its landing point.
    Vec2 pressPosition;
    float pressTime = 0;  // game time of the frame it landed in
    Vec2 farthest;        // its largest stray from pressPosition so far, pixels
    bool pressedOnUi = false;  // it landed on a UI element, which took the press
};

namespace Input {
// Fingers down this frame, plus those that ended or were cancelled this frame, in
// the order they went down. A finger that goes down and up between two frames is
// reported Began in one frame and Ended in the next, so no tap is lost.
int TouchCount();
const Touch& GetTouch(int index);
// Text typed on a keyboard this frame (UTF-8, in typing order), and how often
// an editing key went down: every press counts, however fast.
const std::string& TypedText();
int EditKeyPresses(EditKey key);
// The back key went down this frame, and no layer over the game holds it and
// nobody has used it yet: one press is acted on once.
bool BackPressed();
// BackPressed(), and then used: nothing else sees this press.
bool TakeBack();
// Screens laid over the whole game (a platform's own screens) get the back key
// before the game: while one is open the game sees none, and of several only
// the last opened gets it. A layer is any address that stays the same while open.
void PushBackLayer(const void* layer);
void PopBackLayer(const void* layer);
bool TakeBackFor(const void* layer);  // true for the topmost layer when the key went down

// Keys and controller buttons. A key held down repeats after KEY_REPEAT_DELAY,
// then every KEY_REPEAT_INTERVAL: slow enough that a piece moved by it is
// seen in every cell it passes.
inline constexpr double KEY_REPEAT_DELAY = 0.4;
inline constexpr double KEY_REPEAT_INTERVAL = 0.15;
bool KeyPressed(Key key);   // went down this frame, or repeated
bool KeyHeld(Key key);      // is down now
bool KeyReleased(Key key);  // went up this frame
bool AnyKeyPressed();
// An arrow key (or the stick, the d-pad) pressed this frame: its direction, one of (+-1, 0), (0, +-1).
bool ArrowPressed(Vec2& direction);
// How far `offset` lies the way of `direction`, straying sideways counting
// double; below 0 when it does not lie that way. The nearest that way scores least.
float TowardScore(Vec2 offset, Vec2 direction);
// The mouse moved this frame without a button down (tap to pick up follows it).
bool Hovered(Vec2& screen);
bool ControllerGone();  // a game controller was unplugged this frame
// A pointer event made by the game itself (a key pressing the focused button),
// taken with the platform's events of the next frame, so it goes the way a finger's would.
void InjectPointer(PointerPhase phase, int64_t fingerId, Vec2 screen);
}  // namespace Input

}  // namespace engine
