#pragma once
// The test platform: no output, a clock that moves exactly one frame time per
// frame, scripted touches and keys, fake textures of the asked size for any picture, text measured
// approximately, and a record of every sound played (any path "loads"). User data goes to a fresh
// temporary folder unless one is given (give the same folder to two engines to
// test a restart).
//
//   auto platform = std::make_unique<engine::HeadlessPlatform>();
//   auto* fake = platform.get();
//   engine::Engine engine(std::move(platform));
//   fake->PressAtWorld(0, {1.5f, 0});  engine.RunFrame();
//   fake->Release(0);                  engine.RunFrame();
//   EXPECT_TRUE(fake->WasPlayed("sounds/click.wav"));
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    struct Options {
        Vec2i screen{960, 540};
        double frameTime = 1.0 / 60.0;
        std::string assetsDir;  // empty: the game's assets folder of this build
        std::string dataDir;    // empty: a fresh temporary folder, removed at the end
        bool soundDevice = true;  // false: as a computer without one
    };
    struct PlayedSound {
        std::string path;
        float volume;
    };

    HeadlessPlatform();
    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform() override;

    // --- scripting; events arrive at the next frame
    void Press(int64_t finger, Vec2 screen);
    void Move(int64_t finger, Vec2 screen);
    void Release(int64_t finger);
    void Cancel(int64_t finger);
    void CancelTouches();  // the window went away under every finger
    // The same at a world point, through the main camera.
    void PressAtWorld(int64_t finger, Vec2 world);
    void MoveAtWorld(int64_t finger, Vec2 world);
    void PressBack();
    void TypeText(const std::string& utf8);
    void PressEditKey(EditKey key);
    // As a page in a browser: the program cannot end itself.
    void SetCanQuit(bool can) { canQuit = can; }
    void Suspend();
    void ResumeApp();
    void CloseWindow();
    void ResizeScreen(Vec2i size);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Hover(Vec2 screen);  // the mouse moved with no button down
    void HoverAtWorld(Vec2 world);
    void UnplugController();

    // --- what the engine did
    const std::vector<PlayedSound>& PlayedSounds() const { return played; }
    bool WasPlayed(const std::string& path) const;
    void ClearPlayedSounds() { played.clear(); }
    int LiveTextures() const { return static_cast<int>(textures.size()); }
    int TexturesMade() const { return texturesMade; }
    // The pixel size a live texture was made at; zero when there is none.
    Vec2i TextureSize(TextureId id) const {
        auto it = textures.find(id);
        return it == textures.end() ? Vec2i{} : it->second;
    }
    int DrawCallsLastFrame() const { return drawCallsLastFrame; }
    const std::vector<DrawCommand>& LastFrame() const { return lastFrame; }
    // The triangles' corners drawn in the last frame, all calls together.
    const std::vector<Vertex>& LastFrameTriangles() const { return lastTriangles; }
    Vec2i RequestedResolution() const { return resolution; }
    int TargetFps() const { return targetFps; }
    bool VSync() const { return vsync; }

    // --- Platform
    void PollEvents(std::vector<PlatformEvent>& out) override;
    double Now() override { return now; }
    void WaitForNextFrame() override { now += options.frameTime; }
    void SetFrameRate(int fps, bool vsync_) override { targetFps = fps; vsync = vsync_; }
    Vec2i ScreenSize() const override { return options.screen; }
    void SetResolution(int width, int height, bool fullscreen) override;
    void SetFullscreen(bool fullscreen) override { isFullscreen = fullscreen; }
    bool HasSoundDevice() const override { return options.soundDevice; }
    TextureInfo LoadImage(const ImageSource& source, int width, int height) override;
    TextureInfo RenderText(const std::string& utf8, int pixelSize, bool bold) override;
    Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
    void ReleaseTexture(TextureId id) override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawCommand& command) override;
    void DrawTriangles(const std::vector<Vertex>& vertices) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;
    int LoadSound(const std::string& path) override;
    void PlaySound(int soundId, float volume) override;
    std::string AssetsDir() const override { return options.assetsDir; }
    std::string DataDir() const override { return options.dataDir; }
    bool CanQuit() const override { return canQuit; }

private:
    void Push(PlatformEvent::Kind kind, PointerPhase phase, int64_t finger, Vec2 position);
    Options options;
    bool ownsDataDir = false;
    bool canQuit = true;
    double now = 0;
    std::vector<PlatformEvent> pending;
    std::map<int64_t, Vec2> fingers;
    std::map<TextureId, Vec2i> textures;
    TextureId nextTexture = 1;
    int texturesMade = 0;
    std::vector<std::string> sounds;  // index = sound id
    std::vector<PlayedSound> played;
    std::vector<DrawCommand> frame, lastFrame;
    std::vector<Vertex> triangles, lastTriangles;
    int drawCallsLastFrame = 0;
    Vec2i resolution;
    int targetFps = 60;
    bool vsync = true;
    bool isFullscreen = false;
};

}  // namespace engine
