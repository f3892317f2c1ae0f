/*
 * Wraps another platform so that touches made by code reach the engine together with the real
 * input. Touch queues an event, and the next PollEvents takes the inner platform's events first,
 * then appends the queued ones in the order of the calls and empties the queue. A lift reuses the
 * last position, so a press or move has to come before it. The other overrides hand their
 * arguments to the inner platform unchanged.
 */
#pragma once
// A platform that passes everything to the real one and adds the demo
// player's touches to its events, as if a finger had made them.
#include <memory>
#include <vector>

#include "engine/Platform.h"

namespace play {

class DemoPlatform : public engine::Platform {
public:
    // One fixed id ties a press, its moves and its lift together as one gesture, so only one demo
    // touch can be down at a time.
    static constexpr int64_t DEMO_FINGER = 0;

    // Takes ownership of the platform, which must not be null: the calls below use it without a
    // test.
    explicit DemoPlatform(std::unique_ptr<engine::Platform> inner) : inner(std::move(inner)) {}

    // A touch of the demo finger, delivered with the next events.
    void Touch(engine::PointerPhase phase, engine::Vec2 screen);
    // The reference is good only as long as this object lives.
    engine::Platform& Inner() { return *inner; }

    void PollEvents(std::vector<engine::PlatformEvent>& out) override;
    double Now() override { return inner->Now(); }
    void WaitForNextFrame() override { inner->WaitForNextFrame(); }
    void SetFrameRate(int fps, bool vsync) override { inner->SetFrameRate(fps, vsync); }
    engine::Vec2i ScreenSize() const override { return inner->ScreenSize(); }
    void SetResolution(int w, int h, bool fullscreen) override { inner->SetResolution(w, h, fullscreen); }
    void SetFullscreen(bool fullscreen) override { inner->SetFullscreen(fullscreen); }
    engine::TextureInfo LoadImage(const engine::ImageSource& source, int w, int h) override {
        return inner->LoadImage(source, w, h);
    }
    engine::TextureInfo RenderText(const std::string& text, int size, bool bold) override {
        return inner->RenderText(text, size, bold);
    }
    engine::Vec2i MeasureText(const std::string& text, int size, bool bold) override {
        return inner->MeasureText(text, size, bold);
    }
    void ReleaseTexture(engine::TextureId id) override { inner->ReleaseTexture(id); }
    // The number returned is the inner platform's own, so TakeImage and DropImage can pass it on
    // without translation.
    uint64_t RequestImage(const engine::ImageSource& source, int width, int height) override {
        return inner->RequestImage(source, width, height);
    }
    std::optional<engine::TextureInfo> TakeImage(uint64_t request) override { return inner->TakeImage(request); }
    void DropImage(uint64_t request) override { inner->DropImage(request); }
    void BeginFrame(engine::Color clear) override { inner->BeginFrame(clear); }
    void Draw(const engine::DrawCommand& command) override { inner->Draw(command); }
    void DrawTriangles(const std::vector<engine::Vertex>& vertices) override { inner->DrawTriangles(vertices); }
    void EndFrame() override { inner->EndFrame(); }
    bool SaveScreenshot(const std::string& path) override { return inner->SaveScreenshot(path); }
    int LoadSound(const std::string& path) override { return inner->LoadSound(path); }
    void PlaySound(int id, float volume) override { inner->PlaySound(id, volume); }
    std::string AssetsDir() const override { return inner->AssetsDir(); }
    std::string DataDir() const override { return inner->DataDir(); }

private:
    std::unique_ptr<engine::Platform> inner;
    std::vector<engine::PlatformEvent> pending;
    // In screen coordinates, like the events. Each press and move updates it, and a lift reads it.
    engine::Vec2 lastPosition;
};

}  // namespace play
