#pragma once
// Copies made once from a picture's pixels and then copied plainly, since the
// software renderer's rotating and tinting paths cost many times a plain copy:
// quarter turns (a turned piece), small pictures turned to the nearest of
// ANGLE_STEPS angles (engine/DrawPath.h) (drifting squares, swaying balloons), and a tint held
// still multiplied in. Software renderer only: the pictures must be readable.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DrawPath.h"
#include "engine/Math.h"

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Software renderer only: the texture is a streaming one whose pixels
    // can be read (no second copy is kept), and copies turned by 90, 180
    // and 270 degrees are made from them on first use. A turned piece is
    // then a plain copy instead of a rotation every frame (about thirty
    // times cheaper).
    bool readable = false;
    SDL_Texture* turned[3] = {nullptr, nullptr, nullptr};
    // Small pictures turned at a free angle (drifting squares, swaying
    // balloons): a turned copy per ANGLE_STEP degrees, made on first use and
    // then copied unrotated, instead of a rotation every frame.
    std::vector<SDL_Texture*> angled;
    // The same with the steady tint of `tinted` multiplied in.
    std::vector<SDL_Texture*> angledTinted;
    uint32_t angledTintedWith = 0;
    // Every pixel opaque (backdrops): drawn at full opacity it is copied
    // without blending, several times faster on the software renderer.
    bool opaque = false;
    // Big pictures: a rectangle (texels from the top-left) where every
    // pixel is opaque, such as a panel inside its rounded corners. Whatever
    // lies under it when it is drawn need not be drawn. Empty when none.
    RectI solid;
    // Every pixel the same colour (a curtain, a shade): drawn as a filled
    // rectangle, which blends several times faster than a tinted copy.
    bool uniform = false;
    uint32_t colour = 0;  // ARGB of every pixel, when uniform
    bool blending = true;  // the blend mode currently set on `texture`
    // Software renderer only: a copy with a steady tint multiplied in. A
    // tinted or translucent copy takes the renderer's slow blending path,
    // a plain one its fast path; a tint that holds still earns the copy.
    SDL_Texture* tinted = nullptr;
    uint32_t tintedWith = 0;  // packed tint bytes of `tinted`
    uint32_t lastTint = 0;    // packed tint bytes of the last draw
    int tintRepeats = 0;      // draws in a row with lastTint
};

class CopyCache {
public:
    // `seconds`: where the time spent making copies is summed.
    explicit CopyCache(double& seconds) : seconds(seconds) {}
    void SetRenderer(SDL_Renderer* r) { renderer = r; }

    // Null when the pixels cannot be read or the copy cannot be made.
    SDL_Texture* QuarterTurned(Texture& texture, int quarter);
    // The copy of a small picture turned by step * 360 / ANGLE_STEPS degrees.
    // `tinted`: with the texture's steady tint (that of `tinted`) multiplied in.
    SDL_Texture* AngledCopy(Texture& texture, int step, bool tinted);
    // The copy with `tint` multiplied in, once the tint has held for a few draws.
    SDL_Texture* SteadyTinted(Texture& texture, Color tint);

    static Vec2i AngledSize(int width, int height, int step);  // of an angled copy
    // Bytes held by a texture's copies, and letting them go.
    static int64_t BytesOfCopies(const Texture& texture);
    static void FreeCopies(Texture& texture);

private:
    // A copy of `size` filled from the picture's pixels, blended when drawn.
    SDL_Texture* TurnedCopy(Texture& texture, Vec2i size,
                            const std::function<void(const SDL_Surface& from, SDL_Surface& to)>& fill);
    static void MultiplyTint(SDL_Surface& pixels, uint32_t key);  // key: packed r, g, b, a bytes

    double& seconds;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace engine::sdl
