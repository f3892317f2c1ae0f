/*
 * Drives the X pointer by sending fake input events through libraries loaded at run time. Open
 * goes step by step (load, look up the calls, connect, ask for the extension), and each step
 * relies on the one before. A RealPointer therefore exists only with every function pointer set
 * and a live display, which is why Touch checks nothing.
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

    // The null checks let this clean up after Open stops at any step. The display must be closed
    // first, since closeDisplay points into the library that is unloaded last.
    ~Library() {
        if (display && closeDisplay) closeDisplay(display);
        if (xtest) dlclose(xtest);
        if (xlib) dlclose(xlib);
    }
};

namespace {

template <class Fn>
bool Find(void* library, const char* name, Fn& out) {
    // A failed lookup leaves out null, so the destructor can still test closeDisplay.
    out = reinterpret_cast<Fn>(dlsym(library, name));
    return out != nullptr;
}

constexpr unsigned int LEFT_BUTTON = 1;
// For the test extension's motion call, -1 means the screen the pointer is on now.
constexpr int CURRENT_SCREEN = -1;

}  // namespace

std::unique_ptr<RealPointer> RealPointer::Open(std::string& error) {
    auto x = std::make_unique<Library>();
    x->xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    x->xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x->xlib || !x->xtest) {
        error = "the real mouse needs the X libraries libX11.so.6 and libXtst.so.6";
        return nullptr;
    }
    if (!Find(x->xlib, "XOpenDisplay", x->openDisplay) || !Find(x->xlib, "XCloseDisplay", x->closeDisplay) ||
        !Find(x->xlib, "XFlush", x->flush) || !Find(x->xtest, "XTestQueryExtension", x->queryExtension) ||
        !Find(x->xtest, "XTestFakeMotionEvent", x->fakeMotion) ||
        !Find(x->xtest, "XTestFakeButtonEvent", x->fakeButton)) {
        error = "the X libraries lack the calls the real mouse needs";
        return nullptr;
    }
    x->display = x->openDisplay(nullptr);
    if (!x->display) {
        error = "the real mouse found no X server (is DISPLAY set?)";
        return nullptr;
    }
    // The call needs somewhere to write these four values; only its yes or no answer is used.
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!x->queryExtension(x->display, &eventBase, &errorBase, &major, &minor)) {
        error = "the X server has no test extension to move the real mouse";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<RealPointer>(new RealPointer(std::move(x)));
}

RealPointer::RealPointer(std::unique_ptr<Library> library) : x(std::move(library)) {}

// Defined here because unique_ptr can delete a Library only where that type is complete.
RealPointer::~RealPointer() = default;

void RealPointer::Touch(PointerPhase phase, Vec2i desktop) {
    switch (phase) {
        case PointerPhase::Down:
            // Motion goes first so that the press lands at the new place. The closing 0 in these
            // calls asks for no delay.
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
    // Xlib buffers requests; without the flush the events could sit in the client until some later
    // call.
    x->flush(x->display);
}

}  // namespace engine::sdl
