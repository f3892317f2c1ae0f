/*
 * Plays scripted touches and keys as real X input, through functions looked up at run time. Open
 * loads the libraries, finds every function, connects and asks for the test extension, and builds
 * a RealPointer only when all of that worked. Touch and Key therefore call through the pointers
 * without checking them. Both end with a flush, because Xlib buffers requests and they might
 * otherwise sit unsent.
 */
#include "engine/sdl/RealPointer.h"

#include <dlfcn.h>

namespace engine::sdl {

// The few X calls needed, looked up by name: the connection is an opaque handle.
struct RealPointer::Library {
    void* xlib = nullptr;
    void* xtest = nullptr;
    void* display = nullptr;
    void* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    int (*flush)(void*) = nullptr;
    int (*queryExtension)(void*, int*, int*, int*, int*) = nullptr;
    int (*fakeMotion)(void*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(void*, unsigned int, int, unsigned long) = nullptr;
    int (*fakeKey)(void*, unsigned int, int, unsigned long) = nullptr;
    unsigned char (*keysymToKeycode)(void*, unsigned long) = nullptr;

    // Closes the display while the library holding closeDisplay is still loaded, then unloads in
    // reverse order of opening. Each handle is tested, so this also cleans up after an Open that
    // gave up half way.
    ~Library() {
        if (display && closeDisplay) closeDisplay(display);
        if (xtest) dlclose(xtest);
        if (xlib) dlclose(xlib);
    }
};

namespace {

// Fn is deduced from the field passed in, so the address gets that field's own function type.
// Nothing checks that the type fits the library's function; the declarations in Library have to
// match.
template <class Fn>
bool Find(void* library, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    return out != nullptr;
}

constexpr unsigned int LEFT_BUTTON = 1;
// To XTest, -1 means the screen the pointer is on now.
constexpr int CURRENT_SCREEN = -1;

}  // namespace

std::unique_ptr<RealPointer> RealPointer::Open(std::string& error) {
    auto x = std::make_unique<Library>();
    x->xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    x->xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    // From here on an early return needs no clean-up of its own: `x` goes out of scope and its
    // destructor releases what was opened.
    if (!x->xlib || !x->xtest) {
        error = "the real mouse needs the X libraries libX11.so.6 and libXtst.so.6";
        return nullptr;
    }
    if (!Find(x->xlib, "XOpenDisplay", x->openDisplay) || !Find(x->xlib, "XCloseDisplay", x->closeDisplay) ||
        !Find(x->xlib, "XFlush", x->flush) || !Find(x->xtest, "XTestQueryExtension", x->queryExtension) ||
        !Find(x->xtest, "XTestFakeMotionEvent", x->fakeMotion) ||
        !Find(x->xtest, "XTestFakeButtonEvent", x->fakeButton) || !Find(x->xtest, "XTestFakeKeyEvent", x->fakeKey) ||
        !Find(x->xlib, "XKeysymToKeycode", x->keysymToKeycode)) {
        error = "the X libraries lack the calls the real mouse needs";
        return nullptr;
    }
    x->display = x->openDisplay(nullptr);
    if (!x->display) {
        error = "the real mouse found no X server (is DISPLAY set?)";
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!x->queryExtension(x->display, &eventBase, &errorBase, &major, &minor)) {
        error = "the X server has no test extension to move the real mouse";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<RealPointer>(new RealPointer(std::move(x)));
}

RealPointer::RealPointer(std::unique_ptr<Library> library) : x(std::move(library)) {}

// Defined here because destroying the unique_ptr needs the complete Library, which the header only
// declares.
RealPointer::~RealPointer() = default;

void RealPointer::Key(engine::Key key, bool down) {
    // X key symbols: the arrows, Tab, Return, r and the left Shift.
    unsigned long sym = 0;
    switch (key) {
        case engine::Key::Left: sym = 0xff51; break;
        case engine::Key::Up: sym = 0xff52; break;
        case engine::Key::Right: sym = 0xff53; break;
        case engine::Key::Down: sym = 0xff54; break;
        case engine::Key::Next:
        case engine::Key::Previous: sym = 0xff09; break;
        case engine::Key::Press: sym = 0xff0d; break;
        case engine::Key::Turn: sym = 0x72; break;
        case engine::Key::Count: return;
    }
    // XTest takes key codes, which depend on the server's keyboard map, so symbols are translated
    // at each call.
    const unsigned int shift = x->keysymToKeycode(x->display, 0xffe1);
    // Shift goes down before Tab and comes up after it, so that Tab is shifted for the whole
    // press.
    if (key == engine::Key::Previous && down) x->fakeKey(x->display, shift, 1, 0);
    x->fakeKey(x->display, x->keysymToKeycode(x->display, sym), down ? 1 : 0, 0);
    if (key == engine::Key::Previous && !down) x->fakeKey(x->display, shift, 0, 0);
    x->flush(x->display);
}

void RealPointer::Touch(PointerPhase phase, Vec2i desktop) {
    switch (phase) {
        case PointerPhase::Down:
            // The motion goes first, so the press lands at the new place and not where the pointer
            // was.
            x->fakeMotion(x->display, CURRENT_SCREEN, desktop.x, desktop.y, 0);
            x->fakeButton(x->display, LEFT_BUTTON, 1, 0);
            break;
        case PointerPhase::Move:
            x->fakeMotion(x->display, CURRENT_SCREEN, desktop.x, desktop.y, 0);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            x->fakeButton(x->display, LEFT_BUTTON, 0, 0);
            break;
    }
    x->flush(x->display);
}

}  // namespace engine::sdl
