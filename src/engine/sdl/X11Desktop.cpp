#include "engine/sdl/X11Desktop.h"

#if !__has_include(<X11/Xlib.h>)
// No X here (a browser build): SDL's own full screen is all there is.
namespace engine::sdl {
struct X11Desktop::Library {};
std::unique_ptr<X11Desktop> X11Desktop::Open(void*) { return nullptr; }
X11Desktop::X11Desktop(std::unique_ptr<Library> library) : x(std::move(library)) {}
X11Desktop::~X11Desktop() = default;
bool X11Desktop::ManagerDoesFullScreen() const { return true; }
}  // namespace engine::sdl
#else

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <vector>

namespace engine::sdl {

struct X11Desktop::Library {
    void* xlib = nullptr;
    Display* display = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    Window (*defaultRoot)(Display*) = nullptr;
    int (*getProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*, unsigned long*,
                       unsigned char**) = nullptr;
    int (*free)(void*) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    using ErrorHandler = int (*)(Display*, XErrorEvent*);
    ErrorHandler (*setErrorHandler)(ErrorHandler) = nullptr;

    ~Library() {
        if (xlib) dlclose(xlib);
    }

    // The property's 32-bit items (windows, atoms); empty when it is not there.
    std::vector<unsigned long> Items(Window window, const char* name, Atom type) const {
        std::vector<unsigned long> items;
        const Atom property = internAtom(display, name, True);
        if (property == None) return items;
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (getProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after, &data) ==
                Success &&
            data && actualType == type && format == 32) {
            // Xlib hands 32-bit items over as longs.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        if (data) free(data);
        return items;
    }
};

namespace {

template <class Fn>
bool Find(void* library, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    return out != nullptr;
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::Open(void* display) {
    if (!display) return nullptr;
    auto x = std::make_unique<Library>();
    x->xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x->xlib || !Find(x->xlib, "XInternAtom", x->internAtom) || !Find(x->xlib, "XDefaultRootWindow", x->defaultRoot) ||
        !Find(x->xlib, "XGetWindowProperty", x->getProperty) || !Find(x->xlib, "XFree", x->free) ||
        !Find(x->xlib, "XSync", x->sync) || !Find(x->xlib, "XSetErrorHandler", x->setErrorHandler))
        return nullptr;
    x->display = static_cast<Display*>(display);
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(x)));
}

X11Desktop::X11Desktop(std::unique_ptr<Library> library) : x(std::move(library)) {}

X11Desktop::~X11Desktop() = default;

namespace {

// A check window that is gone (its manager quit) answers with an X error,
// which SDL's handler would turn into an exit: such errors are only counted.
int quietErrors = 0;
int CountError(Display*, XErrorEvent*) {
    ++quietErrors;
    return 0;
}

}  // namespace

bool X11Desktop::ManagerDoesFullScreen() const {
    x->sync(x->display, False);
    quietErrors = 0;
    const auto previous = x->setErrorHandler(CountError);
    const Window root = x->defaultRoot(x->display);
    bool able = false;
    // A manager that has gone may leave its check window named on the
    // desktop; only one that still names itself is running.
    const auto check = x->Items(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    const auto self = check.empty() ? check : x->Items(check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    const Atom fullScreen = x->internAtom(x->display, "_NET_WM_STATE_FULLSCREEN", True);
    if (!self.empty() && self[0] == check[0] && fullScreen != None)
        for (unsigned long atom : x->Items(root, "_NET_SUPPORTED", XA_ATOM)) able = able || atom == fullScreen;
    x->sync(x->display, False);
    x->setErrorHandler(previous);
    return able && quietErrors == 0;
}

}  // namespace engine::sdl

#endif
