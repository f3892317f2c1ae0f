#pragma once
// engine::Platform over SDL2: a window (or SDL's offscreen driver), a renderer,
// SDL_image sprites, SDL_ttf text and SDL_mixer effects. No SDL header leaks
// out of this folder; callers see only the options and the interface.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/ImageWorker.h"
#include "engine/sdl/SdlDrawing.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlText;
class SdlSound;
class X11Desktop;
class SdlControls;

struct SdlOptions {
    // SDL's offscreen video driver, a software renderer and the dummy audio
    // driver: the same frames with no display. Implies fixedStep.
    bool offscreen = false;
    // Every frame advances the clock by exactly 1/60 s; frames run unpaced.
    bool fixedStep = false;
    bool fullscreen = false;
    int width = 1280;  // window size in screen units (16:9)
    int height = 720;
    // Read every finished frame back so SaveScreenshot can write it; costs a
    // copy of the frame, so only the runs that want a screenshot pay it.
    bool keepFrames = false;
    std::string assetsDir;  // folder holding sprites/, sounds/, boards/ ...
    std::string dataDir;    // user data; empty: SDL's per-user folder
    std::string title = "Tessera";
    std::string icon = "sprites/icon.svg";  // window icon, under assetsDir; optional
    // Which renderer draws a window: Auto takes the GPU's, unless its OpenGL
    // is itself drawn in software (llvmpipe, softpipe, swrast: a virtual
    // machine, an old laptop), where SDL's software renderer on the window's
    // own pixels costs a fraction of it.
    enum class Renderer { Auto, Software, Gpu };
    Renderer renderer = Renderer::Auto;
};

class SdlPlatform final : public Platform {
public:
    // Throws std::runtime_error when SDL cannot give us a window and a renderer.
    explicit SdlPlatform(SdlOptions options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The per-user folder of the XDG rules (created if it can be); empty when there is none.
    static std::string DefaultDataDir();

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double Now() override;
    void WaitForNextFrame() override;
    void SetFrameRate(int targetFps, bool vsync) override;

    Vec2i ScreenSize() const override { return outputSize; }
    // The game asks for a lower rendering resolution on big screens. A desktop
    // draws sharper at its real output size, so drawing stays there: the
    // request is kept and reported by RequestedResolution(), nothing is scaled,
    // and the full-screen flag is left to the player (F11, --fullscreen).
    void SetResolution(int width, int height, bool fullscreen) override;
    Vec2i RequestedResolution() const { return requestedResolution; }
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const { return fullscreen; }
    // The renderer in use and why, e.g. "software (OpenGL is llvmpipe)".
    const std::string& RendererDescription() const { return rendererDescription; }

    TextureInfo LoadImage(const ImageSource& source, int width, int height) override;
    // Pictures are rasterised on a worker thread, so a new scene's dozens of
    // them never stall a frame; runs that keep frames for a screenshot draw
    // them at once instead, so that a screenshot never misses one.
    uint64_t RequestImage(const ImageSource& source, int width, int height) override;
    std::optional<TextureInfo> TakeImage(uint64_t request) override;
    // Waiting or done, the pixels are freed; being rasterised, when they are done.
    void DropImage(uint64_t request) override;
    // Returns once every picture asked so far has been made (or dropped), so
    // a test takes them without polling the clock.
    void WaitForImages() { images.WaitIdle(std::chrono::hours(1)); }
    TextureInfo RenderText(const std::string& utf8, int pixelSize, bool bold) override;
    Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
    void ReleaseTexture(TextureId id) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawCommand& command) override;
    void DrawTriangles(const std::vector<Vertex>& vertices) override;
    // Draws and presents the frame, unless it would be the same as the one on
    // screen: then nothing is drawn and the frame only waits (a still screen
    // costs next to nothing).
    void EndFrame() override;
    // Frames drawn and presented, and frames left as they were, since start.
    uint64_t FramesPresented() const { return drawing->framesPresented; }
    uint64_t FramesUnchanged() const { return drawing->framesUnchanged; }
    // Frames drawn again only where something changed (software renderer).
    uint64_t FramesInPart() const { return drawing->framesInPart; }
    // Whole frames that started from the kept picture of their still beginning.
    uint64_t FramesOverKept() const { return drawing->framesOverKept; }
    // Seconds a fixed-step run waited, since start, for pictures being
    // rasterised: a real frame would have had that time (1/60 s less the
    // frame's work) anyway, so it is not the frame's cost.
    double ImageWaitSeconds() const { return imageWaitSeconds; }
    // Copies since start that were not texel for texel: scaled, and turned
    // at a free angle. A steady frame should have none of either.
    uint64_t ScaledCopies() const { return drawing->scaledCopies; }
    uint64_t TurnedCopies() const { return drawing->turnedCopies; }
    using Work = WorkSeconds;
    const Work& WorkSoFar() const { return work; }
    bool SaveScreenshot(const std::string& path) override;
    // Bytes of pixels held now: the pictures themselves, and what is made
    // from them (turned and tinted copies, the kept still beginning).
    using PixelBytes = SdlDrawing::PixelBytes;
    PixelBytes HeldPixels() const { return drawing->HeldPixels(); }
    // The kept still beginning is a screen's worth of pixels: it is let go
    // once this many frames have not started from it (a home screen whose
    // drifting squares are drawn only in part), and made again when needed.
    static constexpr int UNDER_IDLE_FRAMES = StillBeginning::IDLE_FRAMES;

    int LoadSound(const std::string& path) override;
    void PlaySound(int soundId, float volume) override;
    bool HasSoundDevice() const override;

    std::string AssetsDir() const override { return options.assetsDir; }
    std::string DataDir() const override { return options.dataDir; }
    // The user's languages as SDL reports them ("de_AT", "en"), best first; in
    // a browser, the browser's.
    std::vector<std::string> PreferredLocales() const;
    bool CanQuit() const override;

    // Where a screen point (output pixels, y up) lies on the desktop, in the
    // root window's pixels: for moving the real pointer there (RealPointer).
    Vec2i ScreenToDesktop(Vec2 screen) const;
    // An automatic player's keys, taps and controller, entering as SDL's own
    // events (a virtual controller for the buttons), read at the next frame.
    void PushKey(Key key, bool down) const;
    void PushTouch(PointerPhase phase, Vec2 screen) const;
    bool AttachVirtualController(std::string& why);
    void PressVirtualButton(Key key, bool down);

private:

    // Whether asking SDL for full screen gets it: not on an X desktop
    // without a window manager that does full screen.
    bool ManagerDoesFullScreen();
    bool SurfaceFitsWindow() const;
    void ChooseRenderer();
    void UpdateOutputSize();
    void UpdateRefreshRate();
    void DropUnder();
    Vec2 FingerToScreen(float x, float y) const;
    void ReportOnce(const std::string& what);

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlText> text;
    std::unique_ptr<SdlSound> sound;
    FrameClock clock;
    ImageWorker images;
    std::unique_ptr<SdlDrawing> drawing;
    uint64_t counterStart = 0;

    Vec2i outputSize;
    Vec2i requestedResolution;
    bool fullscreen = false;
    Vec2i windowedSize, windowedPosition;  // the window's, before F11 made it full screen
    bool ownFullscreen = false;  // full screen made by the window itself covering its display
    std::unique_ptr<X11Desktop> x11;
    bool suspended = false;
    bool vsync = false;
    bool softwareRenderer = false;
    // SDL pixel format of opaque pictures and the kept still beginning (0: ARGB8888).
    uint32_t opaqueFormat = 0;
    std::string rendererDescription;
    int refreshRate = 0;  // Hz of the window's display; 0 when unknown

    bool mustRedraw = true;  // the window lost what it showed (exposed, resized)
    bool presented = false;  // this frame reached the screen
    std::unique_ptr<SdlControls> controls;
    mutable Vec2 lastPushedTouch;  // where a pushed finger lifts
    std::set<std::string> reported;

    double frameStartReal = 0;
    double imageWaitSeconds = 0;
    WorkSeconds work;
    double RealSeconds() const;
};

}  // namespace engine::sdl
