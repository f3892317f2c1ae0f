/*
 * Stands in for a real screen, input and sound device so that the engine can run in tests. Calls
 * such as Press, TypeText or Suspend queue events, which the engine collects in order through
 * PollEvents. On the output side nothing is drawn or played: pictures and text get ids and
 * plausible sizes, while draw commands, triangles and sounds are recorded for a test to inspect. A
 * frame's records build up between BeginFrame and EndFrame, which then publishes them as the last
 * frame.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/Camera.h"
#include "engine/Engine.h"

#ifndef TESSERA_ASSETS_DIR
#define TESSERA_ASSETS_DIR "assets"
#endif

namespace engine {

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options{}) {}

HeadlessPlatform::HeadlessPlatform(Options o) : options(std::move(o)), resolution(options.screen) {
    if (options.assetsDir.empty()) options.assetsDir = TESSERA_ASSETS_DIR;
    // With no data directory given, makes a fresh one that the destructor deletes; a directory
    // passed in is left in place. If mkdtemp fails, dataDir stays empty.
    if (options.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessera-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer.
        if (mkdtemp(tmpl.data())) {
            options.dataDir = tmpl;
            ownsDataDir = true;
        }
    }
}

HeadlessPlatform::~HeadlessPlatform() {
    if (ownsDataDir) {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(options.dataDir, ec);
    }
}

void HeadlessPlatform::Push(PlatformEvent::Kind kind, PointerPhase phase, int64_t finger, Vec2 position) {
    PlatformEvent e;
    e.kind = kind;
    e.phase = phase;
    e.fingerId = finger;
    e.position = position;
    pending.push_back(e);
}

void HeadlessPlatform::Press(int64_t finger, Vec2 screen) {
    fingers[finger] = screen;
    Push(PlatformEvent::Kind::Pointer, PointerPhase::Down, finger, screen);
}
void HeadlessPlatform::Move(int64_t finger, Vec2 screen) {
    fingers[finger] = screen;
    Push(PlatformEvent::Kind::Pointer, PointerPhase::Move, finger, screen);
}
void HeadlessPlatform::Release(int64_t finger) {
    // Lifts the finger where it last was, so the position must be read before the entry is erased.
    // A finger that was not down gets a default position.
    Push(PlatformEvent::Kind::Pointer, PointerPhase::Up, finger, fingers[finger]);
    fingers.erase(finger);
}
void HeadlessPlatform::Cancel(int64_t finger) {
    Push(PlatformEvent::Kind::Pointer, PointerPhase::Cancel, finger, fingers[finger]);
    fingers.erase(finger);
}

namespace {
// Converts when the call is made: moving the camera before the event is polled doesn't change it.
// Without an engine or a main camera the point passes through unchanged.
Vec2 ToScreen(Vec2 world) {
    Camera* cam = Engine::Current() ? Camera::Main() : nullptr;
    return cam ? cam->WorldToScreenPoint(Vec3(world)).xy() : world;
}
}  // namespace

void HeadlessPlatform::PressAtWorld(int64_t finger, Vec2 world) { Press(finger, ToScreen(world)); }
void HeadlessPlatform::MoveAtWorld(int64_t finger, Vec2 world) { Move(finger, ToScreen(world)); }
// One event covers all fingers; its finger id 0 is only a filler.
void HeadlessPlatform::CancelTouches() {
    Push(PlatformEvent::Kind::CancelTouches, PointerPhase::Cancel, 0, {});
    fingers.clear();
}
void HeadlessPlatform::PressBack() { Push(PlatformEvent::Kind::Back, PointerPhase::Down, 0, {}); }
void HeadlessPlatform::TypeText(const std::string& utf8) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Text;
    e.text = utf8;
    pending.push_back(e);
}
void HeadlessPlatform::PressEditKey(EditKey key) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::EditKey;
    e.editKey = key;
    pending.push_back(e);
}
void HeadlessPlatform::Suspend() { Push(PlatformEvent::Kind::Suspend, PointerPhase::Down, 0, {}); }
void HeadlessPlatform::ResumeApp() { Push(PlatformEvent::Kind::Resume, PointerPhase::Down, 0, {}); }
void HeadlessPlatform::CloseWindow() { Push(PlatformEvent::Kind::Quit, PointerPhase::Down, 0, {}); }
void HeadlessPlatform::KeyDown(Key key) {
    Push(PlatformEvent::Kind::Key, PointerPhase::Down, 0, {});
    // Push takes no key, so it is filled in on the event just queued.
    pending.back().key = key;
}
void HeadlessPlatform::KeyUp(Key key) {
    Push(PlatformEvent::Kind::Key, PointerPhase::Up, 0, {});
    pending.back().key = key;
}
void HeadlessPlatform::Hover(Vec2 screen) { Push(PlatformEvent::Kind::Hover, PointerPhase::Move, 0, screen); }
void HeadlessPlatform::HoverAtWorld(Vec2 world) { Hover(ToScreen(world)); }
void HeadlessPlatform::UnplugController() { Push(PlatformEvent::Kind::ControllerGone, PointerPhase::Down, 0, {}); }
void HeadlessPlatform::ResizeScreen(Vec2i size) {
    // The new size is in options at once, before the event is polled; resolution changes only
    // through SetResolution.
    options.screen = size;
    Push(PlatformEvent::Kind::Resize, PointerPhase::Down, 0, {});
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    // Appends, keeping whatever the caller already has in out.
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
}

void HeadlessPlatform::SetResolution(int width, int height, bool fullscreen) {
    resolution = {width, height};
    isFullscreen = fullscreen;
}

TextureInfo HeadlessPlatform::LoadImage(const ImageSource& source, int width, int height) {
    // Any named picture "loads": scene tests need not depend on the art.
    if (source.path.empty() && source.svgText.empty()) return {};
    // A width or height of 0 or less falls back to 64, each on its own; the picture itself is
    // never opened.
    const Vec2i size{width > 0 ? width : 64, height > 0 ? height : 64};
    const TextureId id = nextTexture++;
    textures[id] = size;
    // Only ever goes up, while textures holds just those not yet released.
    ++texturesMade;
    return {id, size.x, size.y};
}

Vec2i HeadlessPlatform::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    // About half an em per character (UTF-8 continuation bytes do not count).
    int chars = 0;
    for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80 ? 1 : 0;
    const float perChar = pixelSize * (bold ? 0.6f : 0.55f);
    // Ten plain letters at 20 pixels measure 110 x 24, or 120 x 24 in bold; adding 0.5 rounds to
    // the nearest pixel.
    return {static_cast<int>(chars * perChar + 0.5f), static_cast<int>(pixelSize * 1.2f + 0.5f)};
}

TextureInfo HeadlessPlatform::RenderText(const std::string& utf8, int pixelSize, bool bold) {
    const Vec2i size = MeasureText(utf8, pixelSize, bold);
    // Empty text makes no texture and returns a default TextureInfo.
    if (size.x <= 0) return {};
    const TextureId id = nextTexture++;
    textures[id] = size;
    ++texturesMade;
    return {id, size.x, size.y};
}

void HeadlessPlatform::ReleaseTexture(TextureId id) { textures.erase(id); }

void HeadlessPlatform::BeginFrame(Color) {
    frame.clear();
    triangles.clear();
}
void HeadlessPlatform::Draw(const DrawCommand& command) { frame.push_back(command); }
void HeadlessPlatform::DrawTriangles(const std::vector<Vertex>& vertices) {
    triangles.insert(triangles.end(), vertices.begin(), vertices.end());
}
void HeadlessPlatform::EndFrame() {
    // Counts draw commands only, not triangles, and must be taken before the swap puts the
    // previous frame's list in frame.
    drawCallsLastFrame = static_cast<int>(frame.size());
    lastFrame.swap(frame);
    lastTriangles.swap(triangles);
}

bool HeadlessPlatform::SaveScreenshot(const std::string&) { return false; }  // nothing is drawn

int HeadlessPlatform::LoadSound(const std::string& path) {
    // Every sound "loads", so tests can check what was played without the files.
    sounds.push_back(path);
    // The id is the index into sounds, so loading one path twice gives two ids.
    return static_cast<int>(sounds.size()) - 1;
}

void HeadlessPlatform::PlaySound(int soundId, float volume) {
    // An id that LoadSound never gave out is ignored and leaves no record.
    if (soundId >= 0 && soundId < static_cast<int>(sounds.size()))
        played.push_back({sounds[static_cast<size_t>(soundId)], volume});
}

bool HeadlessPlatform::WasPlayed(const std::string& path) const {
    return std::any_of(played.begin(), played.end(), [&](const PlayedSound& p) { return p.path == path; });
}

}  // namespace engine
