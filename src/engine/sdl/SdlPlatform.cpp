#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/DrawPath.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlControls.h"
#include "engine/sdl/SdlSound.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/Stopwatch.h"
#include "engine/sdl/SvgSizing.h"
#include "engine/sdl/FadedCopy.h"
#include "engine/sdl/PixelSnap.h"
#include "engine/sdl/PixelView.h"
#include "engine/sdl/RectFill.h"
#include "engine/sdl/TriangleFill.h"
#include "engine/sdl/X11Desktop.h"

namespace engine::sdl {
namespace {

// The mouse (through SDL's mouse-to-touch hint) is finger 0; real fingers are
// shifted past it so a mouse and a touch screen used together never share an id.
int64_t FingerId(SDL_TouchID touch, SDL_FingerID finger) {
    return touch == SDL_MOUSE_TOUCHID ? 0 : static_cast<int64_t>(finger) + 1;
}

// Pictures' pixels are big blocks that come and go with every scene. glibc
// hands out blocks from 128 kB up as their own mappings, returned to the
// system when freed, but after the first such block is freed it raises that
// bound to the freed size (up to 32 MB): from then on full-screen pictures
// are carved from the heap, whose freed holes stay resident. A fixed bound
// keeps every picture's pixels their own mapping, given back as it goes.
void KeepPixelsMapped() {
#ifdef __GLIBC__
    constexpr int OWN_MAPPING_FROM = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
#endif
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions opts)
    : options(std::move(opts)), clock(options.fixedStep || options.offscreen), images(options.assetsDir, options.keepFrames), copies(work.copies) {
    KeepPixelsMapped();
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // Otherwise SDL would back the window surface with a GPU texture, which
        // with no GPU means a second, emulated renderer copying every frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The mouse acts as one finger; a real touch must not also move the mouse,
    // or every tap would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen = options.fullscreen && !options.offscreen;
    int width = options.width, height = options.height;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Made at the screen's size, the window never has to resize on its way
        // to full screen (some drivers lag a frame behind such a resize).
        width = desktop.w;
        height = desktop.h;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + error);
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    // Letters typed on a keyboard arrive as text (names are typed in two places).
    SDL_StartTextInput();
    // What F11 returns to from a start in full screen.
    windowedSize = {options.width, options.height};
    windowedPosition = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    std::string iconSvg;
    if (!options.icon.empty() && ReadWholeFile((std::filesystem::path(options.assetsDir) / options.icon).string(), iconSvg)) {
        if (SDL_Surface* icon = RasteriseSvg(iconSvg, 64, 64)) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }

    ChooseRenderer();
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw std::runtime_error("cannot create a renderer: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    copies.SetRenderer(renderer);
    SDL_RendererInfo info;
    softwareRenderer = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (softwareRenderer) {
        // Drawn on the window's own pixels: opaque pictures in their format
        // are copied row by row instead of converted pixel by pixel.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888) opaqueFormat = SDL_PIXELFORMAT_RGB888;
    }
    IMG_Init(IMG_INIT_PNG);

    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
    }

    text = std::make_unique<SdlText>(FindSystemFonts());
    controls = std::make_unique<SdlControls>(options.offscreen);
    sound = std::make_unique<SdlSound>();
    counterStart = SDL_GetPerformanceCounter();
    UpdateOutputSize();
    requestedResolution = outputSize;
}

namespace {

// The OpenGL renderer's name of the current context ("llvmpipe (LLVM 15...)"), or empty.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool DrawnInSoftware(const std::string& glRenderer) {
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(word) != std::string::npos) return true;
    return false;
}

// Whether the machine has a GPU device at all. Without one OpenGL can only be
// drawn in software, and not even loading it spares its libraries' memory.
bool HasGpuDevice() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/dri", error) && !std::filesystem::is_empty("/dev/dri", error)) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace

void SdlPlatform::ChooseRenderer() {
    using R = SdlOptions::Renderer;
    std::string why = options.offscreen ? "offscreen" : "asked for";
    if (!options.offscreen && options.renderer == R::Auto && !HasGpuDevice()) {
        why = "no GPU device";
    } else if (!options.offscreen && options.renderer != R::Software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
            const std::string name = info.name;
            const std::string gl = name.rfind("opengl", 0) == 0 ? GlRendererName() : "";
            if (options.renderer == R::Auto && DrawnInSoftware(gl)) {
                // Measured at 1280 x 720 on the home screen: llvmpipe took 270 % of
                // a core, the software renderer about a tenth of that.
                SDL_DestroyRenderer(renderer);
                renderer = nullptr;
                why = "OpenGL is " + gl;
            } else {
                rendererDescription = name + (gl.empty() ? "" : " (" + gl + ")");
            }
        }
    }
    if (!renderer) {
        // Straight into the window's own pixels: no GPU texture behind them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer) rendererDescription = "software (" + why + ")";
    }
}

SdlPlatform::~SdlPlatform() {
    controls.reset();
    sound.reset();
    text.reset();
    for (auto& [id, texture] : textures) FreeTexture(texture);
    if (lastFrame) SDL_FreeSurface(lastFrame);
    IMG_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

std::vector<std::string> SdlPlatform::PreferredLocales() const {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = list; l && l->language; ++l)
        locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
    SDL_free(list);
    return locales;
}

std::string SdlPlatform::DefaultDataDir() {
    // Our own reading of the XDG rules: SDL's falls back to the root folder
    // when HOME is unset.
    return DataFolder::Default();
}

void SdlPlatform::UpdateOutputSize() {
    int w = 0, h = 0;
    // The renderer's output is in real pixels, which on a high-DPI screen is
    // more than the window's size in screen units: draw at that, not less.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSize(window, &w, &h);
    outputSize = {w, h};
}

Vec2 SdlPlatform::FingerToScreen(float x, float y) const {
    // Finger positions are 0..1 over the window, top-left origin.
    return {x * static_cast<float>(outputSize.x), (1.0f - y) * static_cast<float>(outputSize.y)};
}

void SdlPlatform::PushKey(Key key, bool down) const { SdlControls::PushKey(key, down); }

void SdlPlatform::PushTouch(PointerPhase phase, Vec2 screen) const {
    // One touch screen, one finger of it; positions are 0..1, top-left origin.
    constexpr SDL_TouchID SCRIPTED_SCREEN = 1;
    SDL_Event e{};
    e.type = phase == PointerPhase::Down ? SDL_FINGERDOWN : phase == PointerPhase::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = SCRIPTED_SCREEN;
    e.tfinger.fingerId = 0;
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) screen = lastPushedTouch;
    lastPushedTouch = screen;
    e.tfinger.x = outputSize.x > 0 ? screen.x / static_cast<float>(outputSize.x) : 0;
    e.tfinger.y = outputSize.y > 0 ? 1.0f - screen.y / static_cast<float>(outputSize.y) : 0;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

bool SdlPlatform::AttachVirtualController(std::string& why) { return controls->AttachVirtualController(why); }

void SdlPlatform::PressVirtualButton(Key key, bool down) { controls->PressVirtualButton(key, down); }

Vec2i SdlPlatform::ScreenToDesktop(Vec2 screen) const {
    // The window's points can differ from its output pixels on a high-density screen.
    int left = 0, top = 0, width = 0, height = 0;
#ifndef __EMSCRIPTEN__  // a page's canvas has the page's origin, whatever SDL thinks
    SDL_GetWindowPosition(window, &left, &top);
#endif
    SDL_GetWindowSize(window, &width, &height);
    const float sx = outputSize.x > 0 ? static_cast<float>(width) / static_cast<float>(outputSize.x) : 1.0f;
    const float sy = outputSize.y > 0 ? static_cast<float>(height) / static_cast<float>(outputSize.y) : 1.0f;
    return {left + static_cast<int>(std::lround(screen.x * sx)),
            top + static_cast<int>(std::lround((static_cast<float>(outputSize.y) - screen.y) * sy))};
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    frameStartReal = static_cast<double>(SDL_GetPerformanceCounter() - counterStart) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_Event e;
    auto simple = [&out](PlatformEvent::Kind kind) {
        PlatformEvent event;
        event.kind = kind;
        out.push_back(event);
    };
    auto suspend = [&] {
        if (suspended) return;
        suspended = true;
        simple(PlatformEvent::Kind::CancelTouches);
        simple(PlatformEvent::Kind::Suspend);
    };
    auto resume = [&] {
        if (!suspended) return;
        suspended = false;
        simple(PlatformEvent::Kind::Resume);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                simple(PlatformEvent::Kind::Quit);
                break;
            case SDL_TEXTINPUT: {
                PlatformEvent event;
                event.kind = PlatformEvent::Kind::Text;
                event.text = e.text.text;
                out.push_back(event);
                break;
            }
            case SDL_KEYDOWN:
                // A held Backspace goes on erasing, as in any text field.
                if (e.key.keysym.sym == SDLK_BACKSPACE || ((e.key.keysym.sym == SDLK_RETURN ||
                                                            e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat)) {
                    PlatformEvent event;
                    event.kind = PlatformEvent::Kind::EditKey;
                    event.editKey = e.key.keysym.sym == SDLK_BACKSPACE ? EditKey::Backspace : EditKey::Enter;
                    out.push_back(event);
                    // Enter also presses what has the focus.
                    if (e.key.keysym.sym == SDLK_BACKSPACE) break;
                }
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                    simple(PlatformEvent::Kind::Back);
                else if (e.key.keysym.sym == SDLK_F11)
                    SetFullscreen(!fullscreen);
                else
                    controls->Translate(e, out);
                break;
            case SDL_MOUSEMOTION:
                // The mouse without a button down: a piece lifted by a tap follows it.
                if (e.motion.which != SDL_TOUCH_MOUSEID && e.motion.state == 0) {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    if (w <= 0 || h <= 0) break;
                    PlatformEvent hover;
                    hover.kind = PlatformEvent::Kind::Hover;
                    hover.phase = PointerPhase::Move;
                    hover.position = FingerToScreen(static_cast<float>(e.motion.x) / static_cast<float>(w),
                                                    static_cast<float>(e.motion.y) / static_cast<float>(h));
                    out.push_back(hover);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                PlatformEvent event;
                event.kind = PlatformEvent::Kind::Pointer;
                event.fingerId = FingerId(e.tfinger.touchId, e.tfinger.fingerId);
                event.position = FingerToScreen(e.tfinger.x, e.tfinger.y);
                // The engine keeps the one table of fingers down: it drops the
                // moves and lifts of a finger it never saw land.
                event.phase = e.type == SDL_FINGERDOWN     ? PointerPhase::Down
                              : e.type == SDL_FINGERMOTION ? PointerPhase::Move
                                                           : PointerPhase::Up;
                out.push_back(event);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        suspend();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        resume();
                        break;
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        UpdateRefreshRate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        simple(PlatformEvent::Kind::CancelTouches);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        mustRedraw = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        mustRedraw = true;
                        DropUnder();
                        const Vec2i before = outputSize;
                        UpdateOutputSize();
                        if (!(before == outputSize)) simple(PlatformEvent::Kind::Resize);
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                suspend();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                resume();
                break;
            default:
                // Key releases and game controllers.
                controls->Translate(e, out);
                break;
        }
    }
}

double SdlPlatform::RealSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlPlatform::Now() {
    const double real =
        static_cast<double>(SDL_GetPerformanceCounter() - counterStart) / static_cast<double>(SDL_GetPerformanceFrequency());
    return clock.Now(real);
}

void SdlPlatform::WaitForNextFrame() {
    if (clock.IsFixedStep()) {
        // Unpaced, a fixed-step frame takes far less than its 1/60 s of game
        // time: give the picture worker the rest of that time, as real frames do.
        const auto start = std::chrono::steady_clock::now();
        const double used = static_cast<double>(SDL_GetPerformanceCounter() - counterStart) /
                                static_cast<double>(SDL_GetPerformanceFrequency()) - frameStartReal;
        images.WaitIdle(std::chrono::duration<double>(std::max(0.0, FrameClock::FIXED_STEP - used)));
        imageWaitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const int target = clock.TargetFps();
    if (suspended && target <= 0) {
        // A hidden window has no vertical sync to wait on: pace it ourselves.
        clock.SetTargetFps(30);
    } else if (!presented && target <= 0) {
        // Nothing was presented, so no vertical sync will hold us: pace ourselves.
        clock.SetTargetFps(refreshRate > 0 ? refreshRate : 60);
    } else if (presented && !suspended && vsync && target > 0 && std::abs(refreshRate - target) <= 1) {
        // The display already paces us at the target; sleeping as well would
        // drift against its refresh and now and then miss one.
        clock.SetTargetFps(0);
    }
    const double real =
        static_cast<double>(SDL_GetPerformanceCounter() - counterStart) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double sleep = clock.EndFrame(real);
    clock.SetTargetFps(target);
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

void SdlPlatform::SetFrameRate(int targetFps, bool wantVsync) {
    clock.SetTargetFps(targetFps);
    UpdateRefreshRate();
    // Fixed-step runs go as fast as they can: no waiting on the display either.
    if (clock.IsFixedStep()) wantVsync = false;
    if (options.offscreen || wantVsync == vsync) return;
    if (SDL_RenderSetVSync(renderer, wantVsync ? 1 : 0) == 0) vsync = wantVsync;
}

void SdlPlatform::UpdateRefreshRate() {
    SDL_DisplayMode mode;
    refreshRate = SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlPlatform::SetResolution(int width, int height, bool) {
    requestedResolution = {width, height};
}

void SdlPlatform::SetFullscreen(bool wanted) {
    if (options.offscreen || wanted == fullscreen) return;
    if (wanted) {
        SDL_GetWindowSize(window, &windowedSize.x, &windowedSize.y);
        SDL_GetWindowPosition(window, &windowedPosition.x, &windowedPosition.y);
    }
    if (wanted && !ManagerDoesFullScreen()) {
        // Nobody would grant full screen, yet SDL would lay out for the whole
        // screen in the unchanged window: the window covers its display itself.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        ownFullscreen = true;
        fullscreen = true;
        return;
    }
    if (!wanted && ownFullscreen) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        ownFullscreen = false;
    } else if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return;
    }
    fullscreen = wanted;
    if (!wanted && windowedSize.x > 0) {
        // Back in a window, ask for its old size and place again: without a
        // window manager to restore them, SDL would go on drawing for the
        // screen's size in a window that is smaller, cropping the picture.
        SDL_SetWindowSize(window, windowedSize.x, windowedSize.y);
        SDL_SetWindowPosition(window, windowedPosition.x, windowedPosition.y);
    }
}

bool SdlPlatform::ManagerDoesFullScreen() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
#ifdef SDL_VIDEO_DRIVER_X11  // an SDL without X11 (the browser's) has no such member
    if (!x11) x11 = X11Desktop::Open(info.info.x11.display);
#endif
    // Without libX11 to ask, SDL's own way is all there is.
    return !x11 || x11->ManagerDoesFullScreen();
}

bool SdlPlatform::SurfaceFitsWindow() const {
    // The software renderer hands the X server the window's pixels at the
    // window's size: a window grown (by F11, by its manager) before SDL made
    // its pixels anew would ask for more than there are, an X error that ends
    // the program. Such a frame waits for the resize to be heard of.
    if (!softwareRenderer || options.offscreen) return true;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return surface && surface->w >= width && surface->h >= height;
}

void SdlPlatform::ReportOnce(const std::string& what) {
    if (reported.insert(what).second) std::fprintf(stderr, "tessera: %s\n", what.c_str());
}

uint32_t SdlPlatform::OpaqueFormat() const { return opaqueFormat ? opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888}; }

TextureInfo SdlPlatform::AddTexture(SDL_Surface* surface, PixelFacts facts) {
    const Stopwatch watch(work.uploads);
    if (!facts.known) surface = ImageWorker::Prepared(surface, facts);
    if (!surface) return {};
    const int w = surface->w, h = surface->h;
    SDL_Texture* texture = nullptr;
    bool readable = false;
    if (softwareRenderer) {
        // Streaming: its pixels can be read back for turned and tinted copies.
        // An opaque picture's ARGB pixels are also the window's XRGB ones (its
        // unused byte stays 0xFF, so they still read as opaque ARGB).
        texture = SDL_CreateTexture(renderer, facts.opaque ? OpaqueFormat() : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                    SDL_TEXTUREACCESS_STREAMING, w, h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        readable = texture != nullptr;
    }
    if (!texture) {
        // From the pixels' bytes, ARGB whatever the surface says (see Prepared).
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextTexture++;
    Texture entry;
    entry.texture = texture;
    entry.width = w;
    entry.height = h;
    entry.readable = readable;
    entry.solid = facts.solid;
    entry.opaque = facts.opaque;
    entry.uniform = facts.uniform;
    entry.colour = facts.colour;
    textures[id] = entry;
    return {id, w, h};
}

void SdlPlatform::FreeTexture(Texture& texture) {
    SDL_DestroyTexture(texture.texture);
    CopyCache::FreeCopies(texture);
}

SdlPlatform::PixelBytes SdlPlatform::HeldPixels() const {
    PixelBytes held;
    for (const auto& [id, texture] : textures) {
        held.pictures += int64_t{4} * texture.width * texture.height;
        held.copies += CopyCache::BytesOfCopies(texture);
    }
    held.copies += static_cast<int64_t>(under.size() * sizeof(uint32_t));
    return held;
}

TextureInfo SdlPlatform::LoadImage(const ImageSource& source, int width, int height) {
    const uint64_t id = RequestImage(source, width, height);
    // Nothing is left waiting: without a worker the request is done already.
    for (;;) {
        if (auto done = TakeImage(id)) return *done;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

uint64_t SdlPlatform::RequestImage(const ImageSource& source, int width, int height) {
    return images.Request(source, width, height);
}

std::optional<TextureInfo> SdlPlatform::TakeImage(uint64_t request) {
    std::optional<ImageWorker::Done> done = images.Take(request);
    if (!done) return std::nullopt;
    if (!done->surface) {
        if (!done->error.empty()) ReportOnce(done->error);
        return TextureInfo{};
    }
    return AddTexture(done->surface, done->facts);
}

void SdlPlatform::DropImage(uint64_t request) { images.Drop(request); }

TextureInfo SdlPlatform::RenderText(const std::string& utf8, int pixelSize, bool bold) {
    SDL_Surface* surface = nullptr;
    {
        const Stopwatch watch(work.text);
        surface = text->Render(utf8, pixelSize, bold);
    }
    return AddTexture(surface);
}

Vec2i SdlPlatform::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    const Stopwatch watch(work.text);
    return text->Measure(utf8, pixelSize, bold);
}

void SdlPlatform::ReleaseTexture(TextureId id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    FreeTexture(it->second);
    textures.erase(it);
}

void SdlPlatform::SetClip(bool clip, const RectI& rect) {
    if (clip == clipOn && (!clip || rect == clipRect)) return;
    clipOn = clip;
    clipRect = rect;
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Our rectangles stand on the lower-left corner, SDL's hang from the top.
    const SDL_Rect sdlRect{rect.x, outputSize.y - (rect.y + rect.height), rect.width, rect.height};
    SDL_RenderSetClipRect(renderer, &sdlRect);
}

void SdlPlatform::BeginFrame(Color clear) {
    work.updating += RealSeconds() - frameStartReal;
    // The stretch buffer goes as soon as a frame scaled nothing big.
    if (!stretchUsed) std::vector<uint32_t>().swap(stretchBuffer);
    stretchUsed = false;
    frame.Begin(clear);
    if (!under.empty() && ++underIdle > UNDER_IDLE_FRAMES) DropUnder();
}

void SdlPlatform::DropUnder() {
    under = std::vector<uint32_t>();  // its memory too
    underCalls.Begin({});  // made again, from the frame then, when whole frames need it
}

void SdlPlatform::Draw(const DrawCommand& command) {
    if (command.tint.a <= 0 || command.size.x <= 0 || command.size.y <= 0) return;
    auto it = textures.find(command.texture);
    if (it == textures.end()) return;
    frame.Add(Landed(command, it->second));
}

DrawCommand SdlPlatform::Landed(const DrawCommand& command, const Texture& tex) const {
    // A slow drifting square lands on the same pixels for several frames
    // running: recorded where it lands, those frames are alike and nothing is
    // drawn again. What reaches the screen is exactly what DrawNow makes of
    // the command either way.
    DrawCommand landed = command;
    const bool wholePicture = command.source == Rect{0, 0, 1, 1};
    const bool pictureSize = std::lround(command.size.x) == tex.width && std::lround(command.size.y) == tex.height;
    const float height = static_cast<float>(outputSize.y);
    if (softwareRenderer && wholePicture && pictureSize && command.angle != 0 && tex.readable &&
        tex.width * tex.height <= ANGLED_MAX_TEXELS && command.angle / 90.0f != std::floor(command.angle / 90.0f)) {
        // Drawn from the turned copy of the nearest step, at its own size.
        const float stepAngle = 360.0f / ANGLE_STEPS;
        const int step = AngleStep(command.angle);
        landed.size = {static_cast<float>(tex.width), static_cast<float>(tex.height)};
        landed.angle = static_cast<float>(step) * stepAngle;
        if (step != 0) {
            const Vec2i turned = CopyCache::AngledSize(tex.width, tex.height, step);
            const float halfW = static_cast<float>(turned.x) * 0.5f, halfH = static_cast<float>(turned.y) * 0.5f;
            landed.center.x = std::round(command.center.x - halfW) + halfW;
            landed.center.y = height - (std::round(height - command.center.y - halfH) + halfH);
            return landed;
        }
    }
    if (landed.angle != 0) return landed;
    // Upright at the picture's size: copied texel for texel from a whole pixel.
    const Rect& s = command.source;
    const int texelsX = std::max(1, static_cast<int>(std::lround(s.width * tex.width)));
    const int texelsY = std::max(1, static_cast<int>(std::lround(s.height * tex.height)));
    const PixelSpan across = SnapSpan(command.center.x - command.size.x * 0.5f, command.size.x, texelsX);
    const PixelSpan down = SnapSpan(height - (command.center.y + command.size.y * 0.5f), command.size.y, texelsY);
    if (across.length != texelsX || down.length != texelsY) return landed;
    landed.size = {static_cast<float>(texelsX), static_cast<float>(texelsY)};
    landed.center.x = static_cast<float>(across.start) + landed.size.x * 0.5f;
    landed.center.y = height - (static_cast<float>(down.start) + landed.size.y * 0.5f);
    return landed;
}

void SdlPlatform::DrawTriangles(const std::vector<Vertex>& vertices) { frame.Add(vertices); }

void SdlPlatform::Replay(bool partial, const std::vector<RectI>& parts) {
    if (softwareRenderer) FindCovers();
    if (!partial) {
        ReplayPart(false, {});
        return;
    }
    // What each call may touch, once, so a part skips the calls outside it.
    callBounds.resize(frame.calls.size());
    for (size_t c = 0; c < frame.calls.size(); ++c) callBounds[c] = CallBounds(frame, frame.calls[c], outputSize);
    for (const RectI& part : parts) ReplayPart(true, part);
}

void SdlPlatform::ReplayPart(bool partial, const RectI& area) {
    partialFrame = partial;
    frameArea = area;
    SetClip(partial, area);
    if (softwareRenderer) FindCovers();
    const size_t start = partial || !softwareRenderer ? 0 : DrawStillBeginning();
    SDL_SetRenderDrawColor(renderer, ToByte(frame.clear.r), ToByte(frame.clear.g), ToByte(frame.clear.b), 255);
    if (start > 0) {
        // Cleared and drawn already: the kept picture.
    } else if (partial) {
        // Clearing ignores the clip: fill just the part instead.
        const SDL_Rect part{area.x, outputSize.y - (area.y + area.height), area.width, area.height};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &part);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer);
    }
    std::vector<SDL_Vertex> corners;
    for (size_t c = start; c < frame.calls.size(); ++c) {
        if (partial && Overlap(callBounds[c], area).width <= 0) continue;
        const RecordedCall& call = frame.calls[c];
        if (call.vertexCount == 0) {
            if (HiddenAfter(c)) continue;
            // Only big pictures are worth looking for what hides them, and
            // turned ones (balloons behind the dialog), drawn from a turned copy.
            const bool big = call.command.size.x * call.command.size.y >= 40000;
            DrawNow(call.command, (big || call.command.angle != 0) && !covers.empty() ? CoveredAfter(c) : RectI{});
            continue;
        }
        SetClip(partial, area);
        if (softwareRenderer &&
            FillInSurface(&frame.vertices[call.firstVertex], call.vertexCount, partial, area, CoveredAfter(c)))
            continue;
        corners.resize(call.vertexCount);
        for (size_t i = 0; i < call.vertexCount; ++i) {
            const Vertex& v = frame.vertices[call.firstVertex + i];
            corners[i].position = {v.position.x, static_cast<float>(outputSize.y) - v.position.y};
            corners[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
            corners[i].tex_coord = {0, 0};
        }
        SDL_RenderGeometry(renderer, nullptr, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    }
}

size_t SdlPlatform::DrawStillBeginning() {
    // Worth a copy only when a good part of the frame lies still beneath.
    constexpr size_t FEW = 4;
    const size_t kept = CommonLead(frame, underCalls);
    const size_t still = CommonLead(frame, shown);
    // Kept again when it no longer fits, or when more has come to rest for two
    // frames running (a dialog's arrival settles its pictures one by one).
    const bool settled = still > kept && lastStill >= still;
    lastStill = still;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4) return 0;
    const size_t rowPixels = static_cast<size_t>(surface->w);
    const bool fits = under.size() == rowPixels * static_cast<size_t>(surface->h);
    const bool again = !fits || kept < FEW || kept != underCalls.calls.size() || settled;
    if (again) {
        if (still < FEW || still == frame.calls.size()) return 0;
        // Drawn on the window as usual, then its pixels are kept.
        SetClip(false, {});
        SDL_SetRenderDrawColor(renderer, ToByte(frame.clear.r), ToByte(frame.clear.g), ToByte(frame.clear.b), 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < still; ++i) DrawNow(frame.calls[i].command);
        underCalls.Begin(frame.clear);
        underCalls.calls.assign(frame.calls.begin(), frame.calls.begin() + static_cast<std::ptrdiff_t>(still));
    }
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        underCalls.Begin({});
        return again ? still : 0;
    }
    if (again) {
        under.resize(rowPixels * static_cast<size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&under[rowPixels * static_cast<size_t>(y)], PixelAt(surface, 0, y), rowPixels * 4);
    } else {
        // What an opaque picture drawn later hides (the dialog's face) is not
        // copied back; a row at a time, through the cache, for what is drawn next.
        const RectI cut = Overlap(CoveredAfter(underCalls.calls.size() - 1), {0, 0, surface->w, surface->h});
        for (int y = 0; y < surface->h; ++y) {
            const uint32_t* from = &under[rowPixels * static_cast<size_t>(y)];
            if (cut.width > 0 && y >= cut.y && y < cut.y + cut.height) {
                std::memcpy(PixelAt(surface, 0, y), from, static_cast<size_t>(cut.x) * 4);
                const int right = cut.x + cut.width;
                std::memcpy(PixelAt(surface, right, y), from + right, static_cast<size_t>(surface->w - right) * 4);
            } else {
                std::memcpy(PixelAt(surface, 0, y), from, rowPixels * 4);
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    underIdle = 0;
    ++framesOverKept;
    return underCalls.calls.size();
}

void SdlPlatform::FindCovers() {
    covers.clear();
    for (size_t i = 0; i < frame.calls.size(); ++i) {
        const RecordedCall& call = frame.calls[i];
        const DrawCommand& c = call.command;
        if (call.vertexCount != 0 || c.angle != 0 || ToByte(c.tint.a) != 255 || !(c.source == Rect{0, 0, 1, 1})) continue;
        auto it = textures.find(c.texture);
        if (it == textures.end() || it->second.solid.width <= 0) continue;
        const Texture& tex = it->second;
        RectI covered;
        if (tex.uniform) {
            // A plain opaque rectangle hides all that lies under it, at any size.
            covered = PlainRect(c);
        } else {
            const PixelSpan across = SnapSpan(c.center.x - c.size.x * 0.5f, c.size.x, tex.width);
            const PixelSpan down =
                SnapSpan(static_cast<float>(outputSize.y) - (c.center.y + c.size.y * 0.5f), c.size.y, tex.height);
            if (across.length == tex.width && down.length == tex.height) {
                covered = {across.start + tex.solid.x, down.start + tex.solid.y, tex.solid.width, tex.solid.height};
            } else {
                // Scaled (a dialog growing in): its opaque middle, scaled, less
                // the pixels whose filtering may reach a texel outside it.
                const float kx = static_cast<float>(across.length) / static_cast<float>(tex.width);
                const float ky = static_cast<float>(down.length) / static_cast<float>(tex.height);
                const int margin = static_cast<int>(std::ceil(std::max(kx, ky))) + 1;
                const int x0 = across.start + static_cast<int>(std::ceil(static_cast<float>(tex.solid.x) * kx)) + margin;
                const int y0 = down.start + static_cast<int>(std::ceil(static_cast<float>(tex.solid.y) * ky)) + margin;
                const int x1 = across.start + static_cast<int>(std::floor(static_cast<float>(tex.solid.x + tex.solid.width) * kx)) - margin;
                const int y1 = down.start + static_cast<int>(std::floor(static_cast<float>(tex.solid.y + tex.solid.height) * ky)) - margin;
                if (x1 - x0 < 64 || y1 - y0 < 64) continue;  // not worth the care
                covered = {x0, y0, x1 - x0, y1 - y0};
            }
        }
        if (c.clip) {
            // The clip stands on the lower-left corner; ours hang from the top.
            const RectI& k = c.clipRect;
            covered = Overlap(covered, {k.x, outputSize.y - (k.y + k.height), k.width, k.height});
        }
        if (covered.width > 0) covers.emplace_back(i, covered);
    }
}

RectI SdlPlatform::CoveredAfter(size_t index) const {
    RectI best;
    for (const auto& [call, covered] : covers)
        if (call > index && static_cast<long>(covered.width) * covered.height > static_cast<long>(best.width) * best.height)
            best = covered;
    return best;
}

bool SdlPlatform::HiddenAfter(size_t index) const {
    if (covers.empty()) return false;
    const DrawCommand& c = frame.calls[index].command;
    // A tinted picture's draws are counted to earn its tinted copy: skipping
    // some would make what it looks like depend on how long a cover stayed.
    if (ToByte(c.tint.r) != 255 || ToByte(c.tint.g) != 255 || ToByte(c.tint.b) != 255 || ToByte(c.tint.a) != 255) return false;
    // Turned pictures are drawn from a copy turned to the nearest step: any
    // angle stays inside the circle through the corners.
    const float reach = c.angle == 0 ? 0 : std::hypot(c.size.x, c.size.y) * 0.5f;
    const Vec2 half = c.angle == 0 ? c.size * 0.5f : Vec2{reach, reach};
    constexpr float MARGIN = 2;  // smoothing reaches a pixel past the edge
    const float top = static_cast<float>(outputSize.y) - c.center.y;
    const RectI box{static_cast<int>(std::floor(c.center.x - half.x - MARGIN)), static_cast<int>(std::floor(top - half.y - MARGIN)),
                    static_cast<int>(std::ceil(2 * (half.x + MARGIN))) + 1, static_cast<int>(std::ceil(2 * (half.y + MARGIN))) + 1};
    for (const auto& [call, covered] : covers)
        if (call > index && Overlap(covered, box) == box) return true;
    return false;
}

void SdlPlatform::CopyAround(SDL_Texture* source, const RectI& texels, const RectI& dst, const RectI& cut) {
    for (const RectI& strip : StripsAround(dst, cut)) {
        if (strip.width <= 0 || strip.height <= 0) continue;
        const SDL_Rect to{strip.x, strip.y, strip.width, strip.height};
        const SDL_Rect part{texels.x + strip.x - dst.x, texels.y + strip.y - dst.y, strip.width, strip.height};
        SDL_RenderCopy(renderer, source, &part, &to);
    }
}

bool SdlPlatform::CopyIntoSurface(Texture& texture, const RectI& at) {
    // Only when the software renderer draws on the window (a GPU's window has
    // no surface to ask for), and its pixels are laid out as the picture's.
    if (!softwareRenderer || !texture.readable || SDL_GetRenderTarget(renderer)) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 ||
        surface->format->Rmask != 0x00FF0000u || surface->format->Gmask != 0x0000FF00u ||
        surface->format->Bmask != 0x000000FFu)
        return false;
    RectI part = Overlap(at, {0, 0, surface->w, surface->h});
    // The clip stands on the lower-left corner; ours hang from the top.
    if (clipOn) part = Overlap(part, {clipRect.x, outputSize.y - (clipRect.y + clipRect.height), clipRect.width, clipRect.height});
    if (part.width <= 0 || part.height <= 0) return true;
    SDL_Surface* view = LockPixels(texture);
    if (!view) return false;
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        ReleasePixels(texture, view);
        return false;
    }
    for (int y = part.y; y < part.y + part.height; ++y)
        std::memcpy(PixelAt(surface, part.x, y), PixelAt(view, part.x - at.x + texture.solid.x, y - at.y + texture.solid.y),
                    static_cast<size_t>(part.width) * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    ReleasePixels(texture, view);
    return true;
}

SDL_Surface* SdlPlatform::LockWindowPixels(PixelTarget& target, bool clip, const RectI& area, const RectI& hidden) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
    target.pixels = static_cast<uint32_t*>(surface->pixels);
    target.pitch = surface->pitch / 4;
    target.width = surface->w;
    target.height = surface->h;
    target.redShift = surface->format->Rshift;
    target.greenShift = surface->format->Gshift;
    target.blueShift = surface->format->Bshift;
    if (hidden.width > 0 && hidden.height > 0) {
        target.hiddenLeft = hidden.x;
        target.hiddenRight = hidden.x + hidden.width;
        target.hiddenTop = hidden.y;
        target.hiddenBottom = hidden.y + hidden.height;
    }
    if (clip) {
        target.clipLeft = area.x;
        target.clipRight = area.x + area.width;
        target.clipTop = outputSize.y - (area.y + area.height);
        target.clipBottom = outputSize.y - area.y;
    }
    return surface;
}

void SdlPlatform::UnlockWindowPixels(SDL_Surface* surface) {
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

bool SdlPlatform::FillInSurface(const Vertex* corners, size_t count, bool clip, const RectI& area, const RectI& hidden) {
    PixelTarget target;
    SDL_Surface* surface = LockWindowPixels(target, clip, area, hidden);
    if (!surface) return false;
    if (!CanFill(target)) {
        UnlockWindowPixels(surface);
        return false;
    }
    flipped.resize(count);
    for (size_t i = 0; i < count; ++i)
        flipped[i] = {{corners[i].position.x, static_cast<float>(outputSize.y) - corners[i].position.y}, corners[i].color};
    FillTriangles(target, flipped.data(), count);
    UnlockWindowPixels(surface);
    return true;
}

RectI SdlPlatform::PlainRect(const DrawCommand& command) const {
    // Placed as a picture rasterised at the drawn size would be copied.
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + command.size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, command.size.x, std::max(1, static_cast<int>(std::lround(command.size.x))));
    const PixelSpan down = SnapSpan(top, command.size.y, std::max(1, static_cast<int>(std::lround(command.size.y))));
    return {across.start, down.start, across.length, down.length};
}

DrawFacts SdlPlatform::FactsOf(const Texture& tex, const DrawCommand& command) const {
    DrawFacts facts;
    facts.software = softwareRenderer;
    facts.readable = tex.readable;
    facts.uniform = tex.uniform;
    facts.opaque = tex.opaque;
    facts.solidMiddle = tex.solid.width > 0 && tex.solid.height > 0;
    facts.wholePicture = command.source == Rect{0, 0, 1, 1};
    facts.texels = {tex.width, tex.height};
    facts.angle = command.angle;
    facts.tint = command.tint;
    return facts;
}

void SdlPlatform::DrawNow(const DrawCommand& command, const RectI& hidden) {
    auto it = textures.find(command.texture);
    if (it == textures.end()) return;
    Texture& tex = it->second;
    if (partialFrame) {
        const RectI inside = command.clip ? Overlap(command.clipRect, frameArea) : frameArea;
        if (inside.width <= 0 || inside.height <= 0) return;
        SetClip(true, inside);
    } else {
        SetClip(command.clip, command.clipRect);
    }
    DrawFacts facts = FactsOf(tex, command);
    for (;;) {
        const DrawPath path = ChooseDrawPath(facts);
        switch (path) {
            case DrawPath::Fill:
                FillUniform(tex, command, hidden);
                return;
            case DrawPath::QuarterTurned:
                if (DrawQuarterTurned(tex, command, facts, hidden)) return;
                facts.noQuarterCopy = true;
                break;
            case DrawPath::Angled:
                if (DrawAngled(tex, command, hidden)) return;
                facts.noAngledCopy = true;
                break;
            default:
                DrawFromPicture(tex, command, facts, path == DrawPath::Turned ? command.angle : 0, hidden);
                return;
        }
    }
}

namespace {

// Source: normalised, lower-left origin -> texel rectangle from the top.
SDL_Rect SourceTexels(const Rect& s, int width, int height) {
    SDL_Rect src;
    src.x = static_cast<int>(std::lround(s.x * width));
    src.y = static_cast<int>(std::lround((1.0f - s.y - s.height) * height));
    src.w = std::max(1, static_cast<int>(std::lround(s.width * width)));
    src.h = std::max(1, static_cast<int>(std::lround(s.height * height)));
    return src;
}

}  // namespace

bool SdlPlatform::DrawQuarterTurned(Texture& tex, const DrawCommand& command, DrawFacts facts, const RectI& hidden) {
    const int quarter = ((static_cast<int>(command.angle / 90.0f) % 4) + 4) % 4;
    SDL_Texture* turned = copies.QuarterTurned(tex, quarter);
    if (!turned) return false;
    const Vec2 size = quarter % 2 == 1 ? Vec2{command.size.y, command.size.x} : command.size;
    SDL_SetTextureColorMod(turned, ToByte(command.tint.r), ToByte(command.tint.g), ToByte(command.tint.b));
    SDL_SetTextureAlphaMod(turned, ToByte(command.tint.a));
    facts.source = DrawFacts::Source::QuarterCopy;
    facts.angle = 0;
    // Sideways only when the turn really changes the drawn shape.
    const bool sideways = size.x != command.size.x;
    facts.texels = sideways ? Vec2i{tex.height, tex.width} : Vec2i{tex.width, tex.height};
    DrawUpright(tex, turned, facts, command, size, {0, 0, facts.texels.x, facts.texels.y}, hidden);
    return true;
}

bool SdlPlatform::DrawAngled(Texture& tex, const DrawCommand& command, const RectI& hidden) {
    const int step = AngleStep(command.angle);
    // A tint held still (a faint drifting square) is baked into the copy:
    // a tinted copy takes the slow blending path.
    Color tint = command.tint;
    SDL_Texture* turned = nullptr;
    if (!(tint == Color::White()) && copies.SteadyTinted(tex, tint)) {
        turned = copies.AngledCopy(tex, step, true);
        if (turned) tint = Color::White();
    }
    if (!turned) turned = copies.AngledCopy(tex, step, false);
    if (!turned) return false;
    int turnedW = 0, turnedH = 0;
    SDL_QueryTexture(turned, nullptr, nullptr, &turnedW, &turnedH);
    const Vec2 size = command.size;
    const float kx = size.x / static_cast<float>(tex.width), ky = size.y / static_cast<float>(tex.height);
    const float drawW = turnedW * kx, drawH = turnedH * ky;
    const SDL_FRect dst{std::round(command.center.x - drawW * 0.5f),
                        std::round(static_cast<float>(outputSize.y) - command.center.y - drawH * 0.5f), drawW, drawH};
    SDL_SetTextureColorMod(turned, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(turned, ToByte(tint.a));
    // Drawn at its own size, the part an opaque picture drawn later hides is left out.
    const RectI whole{static_cast<int>(dst.x), static_cast<int>(dst.y), turnedW, turnedH};
    const RectI cut = drawW == static_cast<float>(turnedW) && drawH == static_cast<float>(turnedH) ? Overlap(hidden, whole)
                                                                                                    : RectI{};
    if (cut.width > 0 && cut.height > 0)
        CopyAround(turned, {0, 0, turnedW, turnedH}, whole, cut);
    else
        SDL_RenderCopyF(renderer, turned, nullptr, &dst);
    return true;
}

void SdlPlatform::DrawFromPicture(Texture& tex, const DrawCommand& command, DrawFacts facts, float angle,
                                  const RectI& hidden) {
    SDL_Texture* source = tex.texture;
    facts.angle = angle;
    facts.uniform = false;  // past the fill: a one-colour picture here is turned (a full turn), drawn as any
    if (WantsTintedCopy(facts)) {
        if (SDL_Texture* tinted = copies.SteadyTinted(tex, command.tint)) {
            source = tinted;
            facts.source = DrawFacts::Source::TintedCopy;
            facts.tint = Color::White();
        }
    }
    const Color& tint = facts.tint;
    SDL_SetTextureColorMod(source, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(source, ToByte(tint.a));
    if (source == tex.texture) {
        const bool blend = !tex.opaque || command.tint.a < 1;
        if (blend != tex.blending) {
            SDL_SetTextureBlendMode(tex.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            tex.blending = blend;
        }
    }
    const SDL_Rect src = SourceTexels(command.source, tex.width, tex.height);
    if (angle == 0) {
        facts.texels = {src.w, src.h};
        DrawUpright(tex, source, facts, command, command.size, src, hidden);
        return;
    }
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + command.size.y * 0.5f);
    const SDL_FRect dst{left, top, command.size.x, command.size.y};
    ++turnedCopies;
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise.
    SDL_RenderCopyExF(renderer, source, &src, &dst, -angle, nullptr, SDL_FLIP_NONE);
}

void SdlPlatform::DrawUpright(Texture& tex, SDL_Texture* source, DrawFacts facts, const DrawCommand& command, Vec2 size,
                              const SDL_Rect& texelRect, const RectI& hidden) {
    // Whole-pixel edges: a sprite rasterised at its drawn size is copied
    // texel for texel, the fast path and the crisp one.
    const float left = command.center.x - size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, size.x, facts.texels.x), down = SnapSpan(top, size.y, facts.texels.y);
    const SDL_Rect dst{across.start, down.start, across.length, down.length};
    const bool unscaled = dst.w == facts.texels.x && dst.h == facts.texels.y;
    if (!unscaled) ++scaledCopies;
    const RectI dstI{dst.x, dst.y, dst.w, dst.h};
    const RectI cut = unscaled ? Overlap(hidden, dstI) : RectI{};
    facts.landed = {dst.w, dst.h};
    facts.cut = cut.width > 0 && cut.height > 0;
    // The picture's own size, for its opaque middle.
    if (facts.source == DrawFacts::Source::Picture && facts.wholePicture) facts.texels = {tex.width, tex.height};
    const RectI texelsI{texelRect.x, texelRect.y, texelRect.w, texelRect.h};
    for (;;) {
        switch (ChooseDrawPath(facts)) {
            case DrawPath::FadedOnWindow:
                // A big picture fading in or out (scaled or not): the renderer's
                // slow paths; ours blends on the window's pixels.
                if (FadeOnWindow(tex, texelRect, dst, hidden, ToByte(facts.tint.a))) return;
                facts.noFade = true;
                continue;
            case DrawPath::CutAround:
                CopyAround(source, texelsI, dstI, cut);
                return;
            case DrawPath::SolidMiddle: {
                // A panel drawn whole, untinted: inside its rounded corners every
                // pixel is opaque, so that part is copied, not blended (a third of
                // the dialog's frame was its face blended pixel by pixel).
                const SDL_Rect inside{dst.x + tex.solid.x, dst.y + tex.solid.y, tex.solid.width, tex.solid.height};
                const SDL_Rect insideTexels{tex.solid.x, tex.solid.y, tex.solid.width, tex.solid.height};
                if (!CopyIntoSurface(tex, {inside.x, inside.y, inside.w, inside.h})) {
                    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(renderer, source, &insideTexels, &inside);
                    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
                }
                CopyAround(source, texelsI, dstI, {inside.x, inside.y, inside.w, inside.h});
                return;
            }
            default:
                SDL_RenderCopy(renderer, source, &texelRect, &dst);
                return;
        }
    }
}

bool SdlPlatform::FadeOnWindow(Texture& texture, const SDL_Rect& from, const SDL_Rect& to, const RectI& hidden,
                               uint8_t opacity) {
    if (!texture.readable || SDL_GetRenderTarget(renderer) || from.w <= 0 || from.h <= 0) return false;
    SDL_Surface* view = LockPixels(texture);
    if (!view) return false;
    Texels texels{static_cast<const uint32_t*>(view->pixels), view->pitch / 4, view->w, view->h};
    Vec2i start{from.x, from.y};
    SDL_Surface* stretched = nullptr;
    const RectI toI{to.x, to.y, to.w, to.h};
    const RectI cut = Overlap(hidden, toI);
    if ((from.w != to.w || from.h != to.h) && cut.width > 0 && cut.height > 0) {
        // Scaled with its middle hidden (a dialog's shadow under its face as
        // it grows): only the strips around the middle are stretched and
        // blended, each from its own part of the picture.
        ReleasePixels(texture, view);
        const float kx = static_cast<float>(from.w) / static_cast<float>(to.w);
        const float ky = static_cast<float>(from.h) / static_cast<float>(to.h);
        for (const RectI& strip : StripsAround(toI, cut)) {
            if (strip.width <= 0 || strip.height <= 0) continue;
            const int sx0 = from.x + static_cast<int>(std::floor(static_cast<float>(strip.x - to.x) * kx));
            const int sy0 = from.y + static_cast<int>(std::floor(static_cast<float>(strip.y - to.y) * ky));
            const int sx1 = from.x + static_cast<int>(std::ceil(static_cast<float>(strip.x + strip.width - to.x) * kx));
            const int sy1 = from.y + static_cast<int>(std::ceil(static_cast<float>(strip.y + strip.height - to.y) * ky));
            const SDL_Rect part{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
            if (!FadeOnWindow(texture, part, {strip.x, strip.y, strip.width, strip.height}, {}, opacity)) return false;
        }
        return true;
    }
    if (from.w != to.w || from.h != to.h) {
        // Stretched first with the renderer's own linear filter, as it does
        // itself before it blends, into a buffer kept while frames scale.
        stretchBuffer.resize(static_cast<size_t>(to.w) * static_cast<size_t>(to.h));
        stretchUsed = true;
        stretched =
            SDL_CreateRGBSurfaceWithFormatFrom(stretchBuffer.data(), to.w, to.h, 32, to.w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect whole{0, 0, to.w, to.h};
        if (!stretched || SDL_SoftStretchLinear(view, &from, stretched, &whole) != 0) {
            if (stretched) SDL_FreeSurface(stretched);
            ReleasePixels(texture, view);
            return false;
        }
        texels = {stretchBuffer.data(), to.w, to.w, to.h};
        start = {0, 0};
    }
    PixelTarget target;
    SDL_Surface* surface = LockWindowPixels(target, clipOn, clipRect, hidden);
    if (surface) {
        FadedCopy(target, texels, start, {to.x, to.y, to.w, to.h}, opacity);
        UnlockWindowPixels(surface);
    }
    if (stretched) SDL_FreeSurface(stretched);
    ReleasePixels(texture, view);
    return surface != nullptr;
}

void SdlPlatform::FillUniform(const Texture& texture, const DrawCommand& command, const RectI& hidden) {
    // The rectangle an upright copy would cover, to the pixel.
    const Rect& s = command.source;
    const int texelsX = std::max(1, static_cast<int>(std::lround(std::abs(s.width) * texture.width)));
    const int texelsY = std::max(1, static_cast<int>(std::lround(std::abs(s.height) * texture.height)));
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + command.size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, command.size.x, texelsX), down = SnapSpan(top, command.size.y, texelsY);
    // A plain rectangle's few texels stand for a picture rasterised at the
    // drawn size: placed as that picture would be.
    const RectI plain = PlainRect(command);
    const bool few = texture.width * texture.height <= 64;
    const SDL_Rect dst = few ? SDL_Rect{plain.x, plain.y, plain.width, plain.height}
                             : SDL_Rect{across.start, down.start, across.length, down.length};
    if (dst.w <= 0 || dst.h <= 0) return;
    // The picture's colour with the draw's tint multiplied in, as a tinted copy blends it.
    const auto channel = [](uint32_t argb, int shift, float tint) {
        return ToByte(static_cast<float>((argb >> shift) & 0xFF) / 255.0f * tint);
    };
    const Uint8 a = channel(texture.colour, 24, command.tint.a);
    if (a == 0) return;
    const Uint8 r = channel(texture.colour, 16, command.tint.r), g = channel(texture.colour, 8, command.tint.g),
                b = channel(texture.colour, 0, command.tint.b);
    const RectI whole{dst.x, dst.y, dst.w, dst.h};
    // On the window's own pixels we blend it ourselves; into a texture (the
    // kept still beginning) the renderer does. What an opaque picture drawn
    // later hides is left out either way, as for copies.
    PixelTarget target;
    if (SDL_Surface* surface = SDL_GetRenderTarget(renderer) ? nullptr : LockWindowPixels(target, clipOn, clipRect, hidden)) {
        BlendRect(target, whole, r, g, b, a);
        UnlockWindowPixels(surface);
        return;
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const RectI& part : StripsAround(whole, Overlap(hidden, whole))) {
        const SDL_Rect rect{part.x, part.y, part.width, part.height};
        if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Surface* SdlPlatform::ReadFrame() const {
    // The renderer's size now, not the last one we heard of: between F11 and
    // its resize event the output is already bigger, and reading it all into a
    // buffer of the old size wrote past its end.
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return nullptr;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return nullptr;
    const SDL_Rect whole{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    // The back buffer's alpha means nothing; a screenshot is opaque.
    for (int y = 0; y < frame->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) row[x] |= 0xFF000000u;
    }
    return frame;
}

void SdlPlatform::EndFrame() {
    const Stopwatch watch(work.drawing);
    presented = mustRedraw || !(frame == shown);
    if (presented && !SurfaceFitsWindow()) {
        presented = false;
        mustRedraw = true;
    }
    if (!presented) {
        ++framesUnchanged;
        return;
    }
    // Only the software renderer keeps the last frame's pixels to draw over;
    // a GPU's back buffer is undefined after a swap.
    const std::vector<RectI> parts = ChangedAreas(shown, frame, outputSize);
    const bool partial = softwareRenderer && !mustRedraw && !options.keepFrames &&
                         AreaOf(parts) * 2 < static_cast<long>(outputSize.x) * outputSize.y;
    Replay(partial, parts);
    partialFrame = false;
    // Read back before presenting: after the swap the buffer's content is gone.
    if (options.keepFrames) {
        if (SDL_Surface* last = ReadFrame()) {
            if (lastFrame) SDL_FreeSurface(lastFrame);
            lastFrame = last;
        }
    }
    if (partial) {
        SDL_RenderFlush(renderer);
        std::vector<SDL_Rect> updated;
        for (const RectI& p : parts) updated.push_back({p.x, outputSize.y - (p.y + p.height), p.width, p.height});
        SDL_UpdateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size()));
        ++framesInPart;
    } else {
        SDL_RenderPresent(renderer);
    }
    ++framesPresented;
    mustRedraw = false;
    std::swap(shown, frame);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    // Without kept frames, read what is there: the software renderer (and so
    // the offscreen mode) still holds the last presented frame.
    SDL_Surface* frame = lastFrame ? lastFrame : ReadFrame();
    if (!frame) return false;
    const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (frame != lastFrame) SDL_FreeSurface(frame);
    if (!ok) std::fprintf(stderr, "tessera: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return ok;
}

int SdlPlatform::LoadSound(const std::string& path) {
    const std::string fullPath = (std::filesystem::path(options.assetsDir) / path).string();
    return sound->Load(fullPath);
}

void SdlPlatform::PlaySound(int soundId, float volume) { sound->Play(soundId, volume); }

bool SdlPlatform::HasSoundDevice() const {
    if (!sound || !sound->IsOpen()) return false;
    // The stand-in drivers (offscreen runs ask for "dummy") take sound nobody hears.
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "disk";
}

}  // namespace engine::sdl
