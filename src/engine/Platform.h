#pragma once
// The one door between the engine and the machine. The SDL backend (engine/sdl)
// and the headless test backend (engine/headless) implement it; nothing else in
// the engine or the game touches windows, files of the OS clock, audio devices or
// the renderer directly.
//
// Conventions at this boundary:
//  - screen positions are pixels of the drawable area, origin at the LOWER-left
//    corner, y up (the backend flips its native coordinates);
//  - rotation angles are degrees, counter-clockwise positive (about the axis that
//    points out of the screen), applied about the quad's centre;
//  - colours are engine::Color (0..1 channels, with opacity).
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// The keys a text field answers besides the letters themselves.
enum class EditKey { Backspace, Enter };
// What a key or a controller button means to the game, whichever it was:
// arrows or the stick, Tab, Enter or A, R or X and Y.
enum class Key { Left, Right, Up, Down, Next, Previous, Press, Turn, Count };

struct PlatformEvent {
    enum class Kind {
        Pointer,          // a finger (or the mouse acting as one finger)
        Back,             // the system back key (Escape)
        Quit,             // the user closed the window
        Suspend,          // minimised or hidden: game time stands still
        Resume,           // shown again
        Resize,           // drawable size changed; read ScreenSize()
        Text,             // text typed on a keyboard (UTF-8 in `text`)
        EditKey,          // an editing key went down (`editKey`)
        Key,              // `key` went down (phase Down) or up (phase Up)
        Hover,            // the mouse moved with no button down, to `position`
        ControllerGone,   // a game controller was unplugged
        CancelTouches,    // the window went away under the fingers: every finger down is cancelled
    };
    Kind kind = Kind::Pointer;
    PointerPhase phase = PointerPhase::Down;
    int64_t fingerId = 0;
    Vec2 position;  // screen pixels, lower-left origin
    EditKey editKey = EditKey::Backspace;
    std::string text;
    Key key = Key::Press;
};

// What an image is made from: an asset file (SVG or PNG, path relative to the
// assets folder, e.g. "sprites/pause.svg") or SVG text made by the game itself
// (for example the board picture drawn from the board's own cells).
struct ImageSource {
    std::string path;     // used when not empty
    std::string svgText;  // used when path is empty
};

using TextureId = uint32_t;  // 0 means no texture

struct TextureInfo {
    TextureId id = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels
    bool Valid() const { return id != 0; }
};

// One textured quad, in screen pixels.
struct DrawCommand {
    // A picture (`texture`, `source`), or an upright rectangle filled with
    // `tint` (no texture): a plain panel or shade is not a picture to scan.
    enum class Kind : uint8_t { Picture, Rectangle };
    Kind kind = Kind::Picture;
    TextureId texture = 0;
    Rect source{0, 0, 1, 1};  // part of the texture, normalised (0..1, lower-left origin)
    Vec2 center;              // pixels, lower-left origin
    Vec2 size;                // pixels
    float angle = 0;          // degrees, counter-clockwise, about center
    Color tint = Color::White();
    bool clip = false;        // when true, drawing is limited to clipRect
    RectI clipRect;           // pixels, lower-left origin
};

// A corner of an untextured triangle, in screen pixels; colours are shaded
// smoothly between the corners and blended over what is drawn.
struct Vertex {
    Vec2 position;  // pixels, lower-left origin
    Color color;
    constexpr bool operator==(const Vertex&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- frame pacing and time
    // Appends the events that arrived since the last call, in arrival order.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Monotonic seconds. The headless backend and --fixed-step advance it by
    // exactly one frame per WaitForNextFrame().
    virtual double Now() = 0;
    // Called once at the end of every frame: sleeps until the next frame is due
    // at the target rate (no sleep in fixed-step or headless mode).
    virtual void WaitForNextFrame() = 0;
    // targetFps <= 0 means as fast as vertical sync (or the machine) allows.
    virtual void SetFrameRate(int targetFps, bool vsync) = 0;

    // --- screen
    virtual Vec2i ScreenSize() const = 0;  // drawable pixels
    // The rendering resolution the game asks for (camera fit); the backend may
    // keep drawing at its output size for crispness, but reports it back.
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;

    // --- drawing
    // Rasterises an image at exactly width x height pixels (SVG is drawn at that
    // size, PNG is scaled once); width/height 0 means the file's natural size.
    // An invalid TextureInfo means the file is missing or unreadable.
    virtual TextureInfo LoadImage(const ImageSource& source, int width, int height) = 0;
    // The same, without waiting: a backend may rasterise on another thread.
    // TakeImage answers nothing while the work goes on, then the texture once
    // (invalid on failure). This default does the work at once.
    virtual uint64_t RequestImage(const ImageSource& source, int width, int height) {
        finishedImages.push_back({++lastImageRequest, LoadImage(source, width, height)});
        return lastImageRequest;
    }
    virtual std::optional<TextureInfo> TakeImage(uint64_t request) {
        for (size_t i = 0; i < finishedImages.size(); ++i)
            if (finishedImages[i].first == request) {
                const TextureInfo t = finishedImages[i].second;
                finishedImages.erase(finishedImages.begin() + static_cast<std::ptrdiff_t>(i));
                return t;
            }
        return std::nullopt;
    }
    // A request nobody waits for any more: its picture is let go when it is
    // done, never turned into a texture.
    virtual void DropImage(uint64_t request) {
        if (auto t = TakeImage(request); t && t->Valid()) ReleaseTexture(t->id);
    }
    // White text on a transparent background, to be tinted by DrawCommand::tint.
    virtual TextureInfo RenderText(const std::string& utf8, int pixelSize, bool bold) = 0;
    // Size in pixels that RenderText would produce.
    virtual Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) = 0;
    virtual void ReleaseTexture(TextureId id) = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    // Three vertices per triangle. Far cheaper than turning a big picture at a
    // free angle, which the software renderer does pixel by pixel through a copy.
    virtual void DrawTriangles(const std::vector<Vertex>& vertices) = 0;
    virtual void EndFrame() = 0;  // present
    // Writes the last finished frame as PNG; false on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // --- sound
    // -1 when the file is missing or unreadable (reported once by the backend).
    virtual int LoadSound(const std::string& path) = 0;
    virtual void PlaySound(int soundId, float volume) = 0;
    // False when there is no sound device: sounds are dropped, whatever the player chose.
    virtual bool HasSoundDevice() const { return true; }

    // --- files
    virtual std::string AssetsDir() const = 0;  // folder holding boards/, sprites/, ...
    virtual std::string DataDir() const = 0;    // user data: preferences, cloud store
    // False where the program cannot end itself (a page in a browser): no way out is offered.
    virtual bool CanQuit() const { return true; }

private:
    uint64_t lastImageRequest = 0;
    std::vector<std::pair<uint64_t, TextureInfo>> finishedImages;
};

}  // namespace engine
