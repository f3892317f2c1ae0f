#pragma once
// Pictures rasterised at the pixel size they are drawn at, so that a frame copies
// textures without scaling (scaled copies are what make software drawing slow).
// Key: source + pixel size. While a drawing's size changes from frame to frame
// (an animation), the last texture is drawn scaled instead of rasterising every
// frame; once the size holds still for a frame it is rasterised exactly (one
// that grows before its first picture came shows that one, scaled). A drawing
// shown smaller than its resting size while it grows (a dialog popping up)
// asks for its picture at the resting size too, and draws that one scaled
// down: the growth ends on a picture already made, and no small stand-in is
// scaled up over the screen meanwhile. Textures
// not drawn for RELEASE_AFTER_FRAMES frames are released.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"

namespace engine {

// A drawing's link to its cache entry; kept by renderers, images and texts.
struct CachedImage {
    uint32_t entry = 0;
    uint32_t generation = 0;  // 0: nothing cached
    Vec2i lastSize;           // pixel size asked for in the previous frame
    // Nothing drawn yet: the size of the picture being made for it. A drawing
    // that grows (a dialog arriving) waits for that one, and shows it scaled,
    // instead of asking again at every size and never showing anything. One
    // resized once (a layout settling) or by more than half asks anew.
    Vec2i awaited;
    uint8_t changing = 0;  // frames in a row its size changed, up to 2
};

class TextureCache {
public:
    static constexpr uint64_t RELEASE_AFTER_FRAMES = 90;
    static constexpr double FRAME_BUDGET_SECONDS = 0.006;
    // The bound on pixels held scales with the screen, since every picture is
    // rasterised at the size it is drawn: the biggest scene (a finished level
    // under its dialog) holds about two and a half screens of pixels, and for
    // the few frames of a scene change the old scene's pictures are held
    // beside the new one's. So four screens, and never under MIN_BYTES: in a
    // small window text and small icons make up more of it.
    static constexpr int SCREENS_HELD = 4;
    static constexpr int64_t MIN_BYTES = int64_t{32} << 20;
    int64_t MaxBytes() const;

    // Seconds on a monotonic clock; tests give their own.
    using Clock = double (*)();

    explicit TextureCache(Platform& platform_, Clock clock_ = nullptr);
    ~TextureCache();

    // The texture to draw `source` at `size` pixels this frame (see above);
    // invalid when the picture cannot be loaded.
    // `rest`: the size it is drawn at once its scale animation ends, when that
    // is bigger than `size`; {} when unknown.
    TextureInfo Image(CachedImage& link, const ImageSource& source, Vec2i size, uint64_t frame, Vec2i rest = {});
    // White text at pixelSize.
    TextureInfo Text(CachedImage& link, const std::string& text, int pixelSize, bool bold, uint64_t frame);
    // Starts a frame's rasterising budget; called before a frame is drawn.
    void BeginFrame();
    // Releases textures unused for a while, and the oldest past the bound;
    // called once per frame.
    void Sweep(uint64_t frame);
    // A new scene was built: what it does not draw in its first frames goes.
    void SceneChanged(uint64_t frame);
    void Clear();
    int Size() const { return static_cast<int>(lookup.size()); }
    int64_t Bytes() const { return bytes; }
    // The last frame's rasterising: pictures made, and pictures put off.
    int RasterisedThisFrame() const { return rasterised; }
    int DeferredThisFrame() const { return deferred; }

private:
    struct Entry {
        std::string key;     // lookup key: kind, source, size
        std::string source;  // file path, SVG text or the text itself
        TextureInfo texture;
        Vec2i size;          // asked size (images) or pixel size and 0 (texts)
        bool isText = false;
        bool bold = false;
        uint64_t lastUsed = 0;
        uint32_t generation = 0;
        // Made at a size a growing drawing has already left: let go as soon
        // as a frame does not draw it, not after RELEASE_AFTER_FRAMES.
        bool standIn = false;
    };
    Entry* Linked(const CachedImage& link, bool isText, const std::string& source, bool bold);
    static std::string KeyOf(bool isText, bool bold, Vec2i size, const std::string& source);
    // The picture made for `key`, once the platform has it; nullopt meanwhile.
    std::optional<TextureInfo> Made(const std::string& key, uint64_t frame);
    uint32_t Add(std::string key, const std::string& source, bool isText, bool bold, Vec2i size, TextureInfo texture);
    TextureInfo Fetch(CachedImage& link, bool isText, const std::string& source, bool bold, Vec2i size,
                      uint64_t frame, const ImageSource* image, Vec2i rest = {});
    // The picture at the resting size of a growing drawing, once it is made.
    std::optional<uint32_t> AtRest(const std::string& source, Vec2i rest, uint64_t frame, const ImageSource& image);

    void Release(uint32_t index);
    bool MayRasterise() const;

    Platform& platform;
    Clock clock;
    double spent = 0;  // seconds rasterising this frame
    int rasterised = 0;
    int deferred = 0;
    int64_t bytes = 0;  // pixels held, 4 bytes each
    uint64_t sceneSweepAt = 0;  // frame of the coming scene-change sweep; 0: none
    uint64_t sceneStart = 0;
    std::vector<Entry> entries;
    std::vector<uint32_t> freeEntries;
    std::unordered_map<std::string, uint32_t> lookup;
    struct Pending {
        uint64_t request = 0;  // the platform's
        uint64_t lastAsked = 0;
    };
    std::unordered_map<std::string, Pending> pending;
    uint32_t nextGeneration = 1;
    uint64_t lastSweep = 0;
};

}  // namespace engine
