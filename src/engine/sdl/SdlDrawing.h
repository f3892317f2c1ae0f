#pragma once
// The frame as the backend draws it: the pictures it holds (textures and
// their copies), the frame's recorded calls, and, with the software renderer,
// the compositor's shortcuts (engine/DrawPath.h, Covers.h, StillBeginning.h)
// carried out in SDL: only what changed drawn again, what opaque pictures
// hide left out, pictures' fast paths, the still beginning copied back. No
// SDL header: the window backend owns one.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Covers.h"
#include "engine/DrawPath.h"
#include "engine/Platform.h"
#include "engine/RecordedFrame.h"
#include "engine/StillBeginning.h"
#include "engine/TriangleFill.h"
#include "engine/sdl/CopyCache.h"
#include "engine/sdl/ImageWorker.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine::sdl {

// Where the main thread's time went since start, summed (seconds): what a
// slow frame spent its time on, for --profile.
struct WorkSeconds {
    double updating = 0;  // events, components, routines: frame start to BeginFrame
    double text = 0;      // text made and measured with SDL_ttf
    double uploads = 0;   // finished pixels turned into textures
    double copies = 0;    // turned and tinted copies made (within drawing)
    double drawing = 0;   // EndFrame: the recorded frame drawn and presented
};

class SdlDrawing {
public:
    explicit SdlDrawing(WorkSeconds& work) : copies(work.copies), work(work) {}
    ~SdlDrawing();
    SdlDrawing(const SdlDrawing&) = delete;
    SdlDrawing& operator=(const SdlDrawing&) = delete;

    // `keepFrames`: every presented frame is read back for a screenshot.
    // `opaqueFormat`: SDL pixel format of opaque pictures and the kept still
    // beginning (0: ARGB8888).
    void Attach(SDL_Window* window, SDL_Renderer* renderer, bool software, bool keepFrames, uint32_t opaqueFormat);
    void SetOutputSize(Vec2i size) { outputSize = size; }

    TextureInfo AddTexture(SDL_Surface* surface, PixelFacts facts = {});  // takes the surface
    void ReleaseTexture(TextureId id);
    void BeginFrame(Color clear);
    void Draw(const DrawCommand& command);
    void DrawTriangles(const std::vector<Vertex>& vertices) { frame.Add(vertices); }
    // Whether this frame differs from the one on screen.
    bool Changed() const { return !(frame == shown); }
    void Unchanged() { ++framesUnchanged; }
    // Draws the frame and presents it; `whole`: the window lost what it showed.
    void Present(bool whole);
    // The last presented frame (kept, or read back now); null when it cannot be read.
    // The caller frees it when `owned`.
    SDL_Surface* Screenshot(bool& owned) const;
    // The kept still beginning goes (the window resized).
    void DropUnder() { under.Drop(); }

    uint64_t framesPresented = 0;
    uint64_t framesUnchanged = 0;
    uint64_t framesInPart = 0;
    uint64_t framesOverKept = 0;
    uint64_t scaledCopies = 0;
    uint64_t turnedCopies = 0;
    struct PixelBytes {
        int64_t pictures = 0;
        int64_t copies = 0;
    };
    PixelBytes HeldPixels() const;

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
    // Texel for texel, the strips of `dst` around `cut` (inside it): above,
    // below, left and right; `texels` is the part of `source` that fills `dst`.
    // All in top-left pixels.
    void CopyAround(SDL_Texture* source, const RectI& texels, const RectI& dst, const RectI& cut);
    Covers covers;  // what this frame's opaque pictures hide
    void SetClip(bool clip, const RectI& rect);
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

    // A rectangle command is filled as a picture of one white texel block
    // would be: placed, tinted and hiding what lies under it alike.
    Texture rectangle;
    Texture* PictureOf(const DrawCommand& command);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool softwareRenderer = false;
    bool keepFrames = false;
    uint32_t opaqueFormat = 0;
    uint32_t OpaqueFormat() const;
    Vec2i outputSize;
    CopyCache copies;
    WorkSeconds& work;
    bool clipOn = false;
    RectI clipRect;
    std::unordered_map<TextureId, Texture> textures;
    TextureId nextTexture = 1;
    SDL_Surface* lastFrame = nullptr;
    // This frame's calls and the last presented frame's, to tell a still screen.
    RecordedFrame frame, shown;
    // Software renderer: the window's pixels once the frame's still beginning
    // is drawn, and the calls they hold.
    StillBeginning under;
    size_t DrawStillBeginning();
    bool partialFrame = false;  // this frame is drawn again only inside frameArea
    RectI frameArea;
    std::vector<Vertex> flipped;  // corners in top-left pixels, kept to spare allocations
};

}  // namespace engine::sdl
