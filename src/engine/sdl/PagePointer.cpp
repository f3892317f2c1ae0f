// The browser build's stand-in for the real pointer: a page cannot move the
// system's pointer, so each touch (and key) is written as one line to the
// console, where the page's test driver turns it into the browser's own events. They
// then travel the same way a child's do: browser -> SDL -> the touch path.
#include <cstdio>

#include "engine/sdl/RealPointer.h"

namespace engine::sdl {

struct RealPointer::Library {};

std::unique_ptr<RealPointer> RealPointer::Open(std::string&) {
    return std::unique_ptr<RealPointer>(new RealPointer(std::make_unique<Library>()));
}

RealPointer::RealPointer(std::unique_ptr<Library> library) : x(std::move(library)) {}
RealPointer::~RealPointer() = default;

void RealPointer::Touch(PointerPhase phase, Vec2i desktop) {
    const char* name = phase == PointerPhase::Down ? "down" : phase == PointerPhase::Move ? "move" : phase == PointerPhase::Up ? "up" : "cancel";
    std::printf("tessera-touch %s %d %d\n", name, desktop.x, desktop.y);
    std::fflush(stdout);
}

void RealPointer::Key(engine::Key key, bool down) {
    // The browser's key names; Shift+Tab for Previous.
    const char* name = nullptr;
    switch (key) {
        case engine::Key::Left: name = "ArrowLeft"; break;
        case engine::Key::Up: name = "ArrowUp"; break;
        case engine::Key::Right: name = "ArrowRight"; break;
        case engine::Key::Down: name = "ArrowDown"; break;
        case engine::Key::Next: name = "Tab"; break;
        case engine::Key::Previous: name = "Shift+Tab"; break;
        case engine::Key::Press: name = "Enter"; break;
        case engine::Key::Turn: name = "r"; break;
        case engine::Key::Count: return;
    }
    std::printf("tessera-key %s %s\n", down ? "down" : "up", name);
    std::fflush(stdout);
}

}  // namespace engine::sdl
