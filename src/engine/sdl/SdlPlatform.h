#pragma once
// engine::Platform over SDL2: a window (or SDL's offscreen driver), a renderer,
// SDL_image sprites, SDL_ttf text and SDL_mixer effects. No SDL header leaks
// out of this folder; callers see only the options and the interface.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Platform.h"
#include "engine/sdl/FrameClock.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

class SdlText;
class SdlSound;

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

    TextureInfo LoadImage(const ImageSource& source, int width, int height) override;
    TextureInfo RenderText(const std::string& utf8, int pixelSize, bool bold) override;
    Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
    void ReleaseTexture(TextureId id) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    int LoadSound(const std::string& path) override;
    void PlaySound(int soundId, float volume) override;

    std::string AssetsDir() const override { return options.assetsDir; }
    std::string DataDir() const override { return options.dataDir; }

    // Where a screen point (output pixels, y up) lies on the desktop, in the
    // root window's pixels: for moving the real pointer there (RealPointer).
    Vec2i ScreenToDesktop(Vec2 screen) const;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Software renderer only: the pixels, and copies turned by 90, 180 and
        // 270 degrees, made on first use. A turned piece is then a plain copy
        // instead of a rotation every frame (about thirty times cheaper).
        SDL_Surface* pixels = nullptr;
        SDL_Texture* turned[3] = {nullptr, nullptr, nullptr};
        // Every pixel opaque (backdrops): drawn at full opacity it is copied
        // without blending, several times faster on the software renderer.
        bool opaque = false;
        bool blending = true;  // the blend mode currently set on `texture`
    };

    void UpdateOutputSize();
    void UpdateRefreshRate();
    void SetClip(bool clip, const RectI& rect);
    TextureInfo AddTexture(SDL_Surface* surface);  // takes the surface
    SDL_Texture* QuarterTurned(Texture& texture, int quarter);
    void FreeTexture(Texture& texture);
    SDL_Surface* ReadFrame() const;
    Vec2 FingerToScreen(float x, float y) const;
    void CancelFingers(std::vector<PlatformEvent>& out);
    void ReportOnce(const std::string& what);

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlText> text;
    std::unique_ptr<SdlSound> sound;
    FrameClock clock;
    uint64_t counterStart = 0;

    Vec2i outputSize;
    Vec2i requestedResolution;
    bool fullscreen = false;
    Vec2i windowedSize, windowedPosition;  // the window's, before F11 made it full screen
    bool suspended = false;
    bool vsync = false;
    bool softwareRenderer = false;
    int refreshRate = 0;  // Hz of the window's display; 0 when unknown
    bool clipOn = false;
    RectI clipRect;

    std::unordered_map<TextureId, Texture> textures;
    TextureId nextTexture = 1;
    SDL_Surface* lastFrame = nullptr;
    std::set<int64_t> fingersDown;  // to cancel drags when the window goes away
    std::set<std::string> reported;
};

}  // namespace engine::sdl
