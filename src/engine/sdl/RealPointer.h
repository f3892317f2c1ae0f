#pragma once
// Moves the desktop's real mouse pointer and presses its button, through the
// X server's test extension, so a scripted finger (the demo player) travels
// the whole way a person's does: X server -> SDL -> the touch path. Used by
// the real-window test; X11 only. The X libraries are opened at run time, so
// the program needs them only when this is asked for. In the browser build the
// page's test driver does the touching instead (PagePointer.cpp).
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine::sdl {

class RealPointer {
public:
    // Connects to the X server of $DISPLAY; null, with the reason in error,
    // when there is none or it lacks the test extension.
    static std::unique_ptr<RealPointer> Open(std::string& error);
    ~RealPointer();
    RealPointer(const RealPointer&) = delete;
    RealPointer& operator=(const RealPointer&) = delete;

    // Down moves there and presses the left button, Move moves with it held,
    // Up and Cancel release it where the pointer is. desktop: root-window pixels.
    void Touch(PointerPhase phase, Vec2i desktop);
    // The game's key as the real keyboard's (Shift+Tab for Previous).
    void Key(engine::Key key, bool down);

private:
    struct Library;
    explicit RealPointer(std::unique_ptr<Library> library);
    std::unique_ptr<Library> x;
};

}  // namespace engine::sdl
