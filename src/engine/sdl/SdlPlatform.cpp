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
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/ImageWorker.h"
#include "engine/sdl/SdlControls.h"
#include "engine/sdl/SdlSound.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/Stopwatch.h"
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
    : options(std::move(opts)), clock(options.fixedStep || options.offscreen), images(options.assetsDir, options.keepFrames),
      drawing(std::make_unique<SdlDrawing>(work)) {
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
    SDL_RendererInfo info;
    softwareRenderer = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (softwareRenderer) {
        // Drawn on the window's own pixels: opaque pictures in their format
        // are copied row by row instead of converted pixel by pixel.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888) opaqueFormat = SDL_PIXELFORMAT_RGB888;
    }
    drawing->Attach(window, renderer, softwareRenderer, options.keepFrames, opaqueFormat);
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
    drawing.reset();  // its textures before the renderer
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
    drawing->SetOutputSize(outputSize);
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
    return drawing->AddTexture(done->surface, done->facts);
}

void SdlPlatform::DropImage(uint64_t request) { images.Drop(request); }

TextureInfo SdlPlatform::RenderText(const std::string& utf8, int pixelSize, bool bold) {
    SDL_Surface* surface = nullptr;
    {
        const Stopwatch watch(work.text);
        surface = text->Render(utf8, pixelSize, bold);
    }
    return drawing->AddTexture(surface);
}

Vec2i SdlPlatform::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    const Stopwatch watch(work.text);
    return text->Measure(utf8, pixelSize, bold);
}

void SdlPlatform::ReleaseTexture(TextureId id) { drawing->ReleaseTexture(id); }

void SdlPlatform::DropUnder() { drawing->DropUnder(); }

void SdlPlatform::BeginFrame(Color clear) {
    work.updating += RealSeconds() - frameStartReal;
    drawing->BeginFrame(clear);
}

void SdlPlatform::Draw(const DrawCommand& command) { drawing->Draw(command); }

void SdlPlatform::DrawTriangles(const std::vector<Vertex>& vertices) { drawing->DrawTriangles(vertices); }

void SdlPlatform::EndFrame() {
    const Stopwatch watch(work.drawing);
    presented = mustRedraw || drawing->Changed();
    if (presented && !SurfaceFitsWindow()) {
        presented = false;
        mustRedraw = true;
    }
    if (!presented) {
        drawing->Unchanged();
        return;
    }
    drawing->Present(mustRedraw);
    mustRedraw = false;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    bool owned = false;
    SDL_Surface* frame = drawing->Screenshot(owned);
    if (!frame) return false;
    const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (owned) SDL_FreeSurface(frame);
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
