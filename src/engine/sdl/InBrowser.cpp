// What differs when the program runs as a page in a browser.
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

// A page cannot close its own tab, so the game offers no way out there.
bool SdlPlatform::CanQuit() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace engine::sdl
