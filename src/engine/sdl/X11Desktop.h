#pragma once
// What only the X server can say about our window: whether a window manager
// runs that can make a window full screen. SDL asks the window manager for
// full screen and then takes it as granted; with none (a bare X session, a
// kiosk) or one that cannot, the window stays as it was while SDL lays out
// for the whole screen, so the game must make itself full screen instead.
// libX11 is opened at run time, as for RealPointer: nothing to link.
#include <memory>

namespace engine::sdl {

class X11Desktop {
public:
    // `display`: the X connection SDL drew the window on (Display*). Null
    // when libX11 cannot be opened.
    static std::unique_ptr<X11Desktop> Open(void* display);
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // A window manager announces itself (the desktop's _NET_SUPPORTING_WM_CHECK
    // window names itself) and lists full screen among what it supports.
    bool ManagerDoesFullScreen() const;

private:
    struct Library;
    explicit X11Desktop(std::unique_ptr<Library> library);
    std::unique_ptr<Library> x;
};

}  // namespace engine::sdl
