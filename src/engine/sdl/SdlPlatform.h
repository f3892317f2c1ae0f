#pragma once
// engine::Platform over SDL2: a window (or SDL's offscreen driver), a renderer,
// SDL_image sprites, SDL_ttf text and SDL_mixer effects. No SDL header leaks
// out of this folder; callers see only the options and the interface.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <set>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawPath.h"
#include "engine/Platform.h"
#include "engine/sdl/CopyCache.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/ImageWorker.h"
#include "engine/sdl/RecordedFrame.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine::sdl {

class SdlText;
class SdlSound;
class X11Desktop;
class SdlControls;
struct PixelTarget;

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
    uint64_t FramesPresented() const { return framesPresented; }
    uint64_t FramesUnchanged() const { return framesUnchanged; }
    // Frames drawn again only where something changed (software renderer).
    uint64_t FramesInPart() const { return framesInPart; }
    // Whole frames that started from the kept picture of their still beginning.
    uint64_t FramesOverKept() const { return framesOverKept; }
    // Seconds a fixed-step run waited, since start, for pictures being
    // rasterised: a real frame would have had that time (1/60 s less the
    // frame's work) anyway, so it is not the frame's cost.
    double ImageWaitSeconds() const { return imageWaitSeconds; }
    // Copies since start that were not texel for texel: scaled, and turned
    // at a free angle. A steady frame should have none of either.
    uint64_t ScaledCopies() const { return scaledCopies; }
    uint64_t TurnedCopies() const { return turnedCopies; }
    // Where the main thread's time went since start, summed (seconds): what a
    // slow frame spent its time on, for --profile.
    struct Work {
        double updating = 0;  // events, components, routines: frame start to BeginFrame
        double text = 0;      // text made and measured with SDL_ttf
        double uploads = 0;   // finished pixels turned into textures
        double copies = 0;    // turned and tinted copies made (within drawing)
        double drawing = 0;   // EndFrame: the recorded frame drawn and presented
    };
    const Work& WorkSoFar() const { return work; }
    bool SaveScreenshot(const std::string& path) override;
    // Bytes of pixels held now: the pictures themselves, and what is made
    // from them (turned and tinted copies, the kept still beginning).
    struct PixelBytes {
        int64_t pictures = 0;
        int64_t copies = 0;
    };
    PixelBytes HeldPixels() const;
    // The kept still beginning is a screen's worth of pixels: it is let go
    // once this many frames have not started from it (a home screen whose
    // drifting squares are drawn only in part), and made again when needed.
    static constexpr int UNDER_IDLE_FRAMES = 120;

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

    // Draws the recorded frame, all of it or only inside the parts.
    void Replay(bool partial, const std::vector<RectI>& parts);
    void ReplayPart(bool partial, const RectI& area);
    std::vector<RectI> callBounds;  // per call of a frame drawn in parts
    // `hidden` (top-left pixels): where an opaque picture drawn later covers
    // it; an unscaled upright copy leaves that part out.
    void DrawNow(const DrawCommand& command, const RectI& hidden = {});
    // The facts the draw path is chosen from (engine/DrawPath.h), and one
    // function per path; the copy paths give false when their copy cannot be made.
    DrawFacts FactsOf(const Texture& texture, const DrawCommand& command) const;
    bool DrawQuarterTurned(Texture& texture, const DrawCommand& command, DrawFacts facts, const RectI& hidden);
    bool DrawAngled(Texture& texture, const DrawCommand& command, const RectI& hidden);
    void DrawFromPicture(Texture& texture, const DrawCommand& command, DrawFacts facts, float angle, const RectI& hidden);
    void DrawUpright(Texture& texture, SDL_Texture* source, DrawFacts facts, const DrawCommand& command, Vec2 size,
                     const SDL_Rect& texelRect, const RectI& hidden);
    // Where a uniform texture's draw lands (top-left pixels), placed as a
    // picture rasterised at the drawn size would be.
    RectI PlainRect(const DrawCommand& command) const;
    // Software renderer: shaded triangles written straight into the pixels it
    // draws on, far cheaper than its own triangle path; false when not possible.
    bool FillInSurface(const Vertex* corners, size_t count, bool clip, const RectI& area, const RectI& hidden);
    // Software renderer: a picture's wholly opaque middle copied row by row
    // straight into the window's pixels at `at` (top-left pixels), inside the
    // clip; false when not possible (drawing into a texture, another layout).
    bool CopyIntoSurface(Texture& texture, const RectI& at);
    // The window's own pixels, locked, after what the renderer has queued:
    // `target` with the clip (`area`, lower-left) and the hidden part (top-left
    // pixels) filled in; null when they cannot be written.
    SDL_Surface* LockWindowPixels(PixelTarget& target, bool clip, const RectI& area, const RectI& hidden);
    static void UnlockWindowPixels(SDL_Surface* surface);
    // The biggest opaque part (top-left pixels) of the upright, unfaded,
    // unscaled pictures drawn after call `index`; empty when there is none.
    // FindCovers lists this frame's such pictures first.
    void FindCovers();
    RectI CoveredAfter(size_t index) const;
    // Whether picture call `index` lies wholly under the opaque part of one drawn after it.
    bool HiddenAfter(size_t index) const;
    // Texel for texel, the strips of `dst` around `cut` (inside it): above,
    // below, left and right; `texels` is the part of `source` that fills `dst`.
    // All in top-left pixels.
    void CopyAround(SDL_Texture* source, const RectI& texels, const RectI& dst, const RectI& cut);
    std::vector<std::pair<size_t, RectI>> covers;  // call, its opaque part
    // Whether asking SDL for full screen gets it: not on an X desktop
    // without a window manager that does full screen.
    bool ManagerDoesFullScreen();
    bool SurfaceFitsWindow() const;
    void ChooseRenderer();
    void UpdateOutputSize();
    void UpdateRefreshRate();
    void SetClip(bool clip, const RectI& rect);
    TextureInfo AddTexture(SDL_Surface* surface, PixelFacts facts = {});  // takes the surface
    // Software renderer: a picture of one colour drawn as a filled rectangle.
    void FillUniform(const Texture& texture, const DrawCommand& command, const RectI& hidden);
    // Software renderer, drawing on the window: a readable picture's texels
    // `from` drawn over `to` (scaled when the sizes differ) and faded
    // (`hidden` in top-left pixels); false when not possible.
    bool FadeOnWindow(Texture& texture, const SDL_Rect& from, const SDL_Rect& to, const RectI& hidden, uint8_t opacity);
    std::vector<uint32_t> stretchBuffer;  // a faded picture stretched to its drawn size
    bool stretchUsed = false;             // this frame
    // The command as it lands on the pixels (whole-pixel place, the turned
    // copy's angle), so frames that look alike record alike.
    DrawCommand Landed(const DrawCommand& command, const Texture& texture) const;
    void FreeTexture(Texture& texture);
    SDL_Surface* ReadFrame() const;
    Vec2 FingerToScreen(float x, float y) const;
    void ReportOnce(const std::string& what);

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlText> text;
    std::unique_ptr<SdlSound> sound;
    FrameClock clock;
    ImageWorker images;
    CopyCache copies;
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
    uint32_t OpaqueFormat() const;
    std::string rendererDescription;
    int refreshRate = 0;  // Hz of the window's display; 0 when unknown
    bool clipOn = false;
    RectI clipRect;

    std::unordered_map<TextureId, Texture> textures;
    TextureId nextTexture = 1;
    SDL_Surface* lastFrame = nullptr;
    // This frame's calls and the last presented frame's, to tell a still screen.
    RecordedFrame frame, shown;
    // Software renderer: the window's pixels once the frame's still beginning
    // (sky, board, backdrop...) is drawn, kept so that frames where only what
    // lies on top changes (the turning rays) start from a plain copy of them.
    std::vector<uint32_t> under;
    RecordedFrame underCalls;
    int underIdle = 0;  // frames begun since `under` was last drawn from
    void DropUnder();
    size_t lastStill = 0;  // the last frame's still beginning, in calls
    size_t DrawStillBeginning();
    bool partialFrame = false;  // this frame is drawn again only inside frameArea
    RectI frameArea;
    std::vector<Vertex> flipped;  // corners in top-left pixels, kept to spare allocations
    bool mustRedraw = true;  // the window lost what it showed (exposed, resized)
    bool presented = false;  // this frame reached the screen
    uint64_t framesPresented = 0;
    uint64_t framesUnchanged = 0;
    uint64_t framesInPart = 0;
    uint64_t framesOverKept = 0;
    uint64_t scaledCopies = 0;
    uint64_t turnedCopies = 0;
    std::unique_ptr<SdlControls> controls;
    mutable Vec2 lastPushedTouch;  // where a pushed finger lifts
    std::set<std::string> reported;

    double frameStartReal = 0;
    double imageWaitSeconds = 0;
    Work work;
    double RealSeconds() const;
};

}  // namespace engine::sdl
