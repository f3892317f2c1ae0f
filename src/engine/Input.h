#pragma once
// Touches and the back key, as they stood at the start of this frame.
#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // small number, stable while the finger is down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, lower-left origin
    Vec2 deltaPosition;  // movement since the previous frame, pixels
};

namespace Input {
// Fingers down this frame, plus those that ended or were cancelled this frame, in
// the order they went down. A finger that goes down and up between two frames is
// reported Began in one frame and Ended in the next, so no tap is lost.
int TouchCount();
const Touch& GetTouch(int index);
bool BackPressed();  // the back key went down this frame

// Keys and controller buttons. A key held down repeats after KEY_REPEAT_DELAY,
// then every KEY_REPEAT_INTERVAL: slow enough that a piece moved by it is
// seen in every cell it passes.
inline constexpr double KEY_REPEAT_DELAY = 0.4;
inline constexpr double KEY_REPEAT_INTERVAL = 0.15;
bool KeyPressed(Key key);   // went down this frame, or repeated
bool KeyHeld(Key key);      // is down now
bool KeyReleased(Key key);  // went up this frame
bool AnyKeyPressed();
// The mouse moved this frame without a button down (tap to pick up follows it).
bool Hovered(Vec2& screen);
bool ControllerGone();  // a game controller was unplugged this frame
}  // namespace Input

}  // namespace engine
