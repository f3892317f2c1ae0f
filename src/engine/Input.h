#pragma once
// Touches and the back key, as they stood at the start of this frame.
#include "engine/Math.h"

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
}  // namespace Input

}  // namespace engine
