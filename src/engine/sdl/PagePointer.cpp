// The browser build's stand-in for the real pointer: a page cannot move the
// system's pointer, so each touch is written as one line to the console, where
// the page's test driver turns it into the browser's own touch events. They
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

}  // namespace engine::sdl
