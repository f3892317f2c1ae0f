/*
 * Makes turned and tinted copies of a readable texture on the CPU and keeps them in that texture's
 * own record; the cache object itself holds just the renderer and a time counter. QuarterTurned
 * and AngledCopy go through TurnedCopy, which locks the source, lets a callback fill a new surface
 * and uploads it, while SteadyTinted multiplies its pixels directly. A tinted AngledCopy reads its
 * tint from tintedWith, so SteadyTinted has to succeed first. A null answer leaves the drawing to
 * the caller, and the next call may try again.
 */
#include "engine/sdl/CopyCache.h"
#include "engine/sdl/PixelView.h"

#include "engine/sdl/Stopwatch.h"

namespace engine::sdl {

// The surface is a view over the locked memory, not a copy, so a non-null result must go back
// through ReleasePixels. On null nothing stays locked and the caller has nothing to undo.
SDL_Surface* LockPixels(Texture& texture) {
    if (!texture.readable) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.width, texture.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) SDL_UnlockTexture(texture.texture);
    return view;
}

void ReleasePixels(Texture& texture, SDL_Surface* view) {
    if (!view) return;
    // Frees just the wrapper, since the pixels belong to the texture; it goes first because it
    // points into memory that the unlock gives back.
    SDL_FreeSurface(view);
    SDL_UnlockTexture(texture.texture);
}

SDL_Texture* CopyCache::TurnedCopy(Texture& texture, Vec2i size,
                                     const std::function<void(const SDL_Surface& from, SDL_Surface& to)>& fill) {
    const Stopwatch watch(seconds);
    SDL_Surface* src = LockPixels(texture);
    if (!src) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) fill(*src, *dst);
    // Released before dst is checked, so a failed allocation does not leave the texture locked.
    ReleasePixels(texture, src);
    if (!dst) return nullptr;
    SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer, dst);
    SDL_FreeSurface(dst);
    if (copy) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

// quarter must be 1, 2 or 3, as it indexes turned[quarter - 1]. A failed copy leaves the slot
// null, so it is tried again at the next draw.
SDL_Texture* CopyCache::QuarterTurned(Texture& texture, int quarter) {
    SDL_Texture*& cached = texture.turned[quarter - 1];
    if (cached) return cached;
    const bool sideways = quarter != 2;
    const Vec2i size = sideways ? Vec2i{texture.height, texture.width} : Vec2i{texture.width, texture.height};
    cached = TurnedCopy(texture, size, [quarter](const SDL_Surface& src, SDL_Surface& dst) {
        const int w = src.w, h = src.h;
        // Counter-clockwise on screen (rows run downwards in memory).
        for (int y = 0; y < dst.h; ++y) {
            for (int x = 0; x < dst.w; ++x) {
                int sx = 0, sy = 0;
                if (quarter == 1) {
                    // With a source 40 wide, output (0, 0) reads source (39, 0): the top right
                    // corner lands top left. y stays below w because the output's height is the
                    // source's width.
                    sx = w - 1 - y;
                    sy = x;
                } else if (quarter == 2) {
                    sx = w - 1 - x;
                    sy = h - 1 - y;
                } else {
                    sx = y;
                    sy = h - 1 - x;
                }
                *PixelAt(&dst, x, y) = *PixelAt(&src, sx, sy);
            }
        }
    });
    return cached;
}

// The box that holds the turned picture, rounded up so no edge is cut. A 40x20 picture at 30
// degrees needs 44.6 by 37.3, so 45x38.
Vec2i CopyCache::AngledSize(int width, int height, int step) {
    const double radians = step * (360.0 / ANGLE_STEPS) * M_PI / 180.0;
    const double c = std::abs(std::cos(radians)), sn = std::abs(std::sin(radians));
    return {static_cast<int>(std::ceil(width * c + height * sn)), static_cast<int>(std::ceil(width * sn + height * c))};
}

// step must lie in 0 to ANGLE_STEPS - 1. The tinted set holds one tint at a time, that of
// tintedWith.
SDL_Texture* CopyCache::AngledCopy(Texture& texture, int step, bool tinted) {
    std::vector<SDL_Texture*>& copies = tinted ? texture.angledTinted : texture.angled;
    if (tinted && texture.angledTintedWith != texture.tintedWith) {
        // Made for another tint: gone, made again as they are needed.
        for (SDL_Texture* old : copies)
            if (old) SDL_DestroyTexture(old);
        copies.clear();
        texture.angledTintedWith = texture.tintedWith;
    }
    // Slots start null and are filled one angle at a time, so an angle never drawn costs no
    // pixels.
    if (copies.empty()) copies.assign(ANGLE_STEPS, nullptr);
    SDL_Texture*& cached = copies[static_cast<size_t>(step)];
    if (cached) return cached;
    const uint32_t tint = tinted ? texture.tintedWith : 0xFFFFFFFFu;
    const double radians = step * (360.0 / ANGLE_STEPS) * M_PI / 180.0;
    const double c = std::cos(radians), sn = std::sin(radians);
    const Vec2i size = AngledSize(texture.width, texture.height, step);
    cached = TurnedCopy(texture, size, [c, sn, tint](const SDL_Surface& src, SDL_Surface& dst) {
        const int w = src.w, h = src.h;
        // Counter-clockwise on screen, as the angle turns the sprite (rows run
        // downwards): each output pixel samples the source bilinearly, with the
        // colours weighted by their alpha so edges do not darken.
        // Float, stepping along each row: made while a square turns, so it counts.
        const float cf = static_cast<float>(c), sf = static_cast<float>(sn);
        // Texels outside the picture read as clear, so the border blends into nothing and the
        // turned edge comes out smooth.
        auto texel = [&src, w, h](int px, int py) -> Uint32 {
            if (px < 0 || py < 0 || px >= w || py >= h) return 0;
            return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + py * src.pitch)[px];
        };
        for (int y = 0; y < dst.h; ++y) {
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + y * dst.pitch);
            const float dx0 = 0.5f - static_cast<float>(dst.w) * 0.5f;
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(dst.h) * 0.5f;
            // Turns the offset from the output's centre back into a source position. The half
            // pixels convert between pixel centres and texel indexes: at step 0 the first output
            // pixel gives sx = 0 exactly.
            float sx = dx0 * cf - dy * sf + static_cast<float>(w) * 0.5f - 0.5f;
            float sy = dx0 * sf + dy * cf + static_cast<float>(h) * 0.5f - 0.5f;
            // One pixel to the right in the output moves the sample by (cos, sin), which saves a
            // full rotation per pixel.
            for (int x = 0; x < dst.w; ++x, sx += cf, sy += sf) {
                out[x] = 0;
                if (sx <= -1 || sy <= -1 || sx >= static_cast<float>(w) || sy >= static_cast<float>(h))
                    continue;  // the corners around the turned picture
                // floor, not a plain cast: sx = -0.5 must give x0 = -1 with fx = 0.5, where a cast
                // would give 0 and a negative weight.
                const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
                const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
                const Uint32 p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
                if ((p[0] | p[1] | p[2] | p[3]) >> 24 == 0) continue;  // clear all round
                const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
                float a = 0, r = 0, g = 0, b = 0;
                for (int k = 0; k < 4; ++k) {
                    // An opaque red texel and a clear one at half weight each give a = 127.5 and r
                    // = 255 * 127.5; dividing r by a below brings back 255, so the edge is half
                    // clear but still full red.
                    const float pa = static_cast<float>(p[k] >> 24) * weight[k];
                    a += pa;
                    r += static_cast<float>((p[k] >> 16) & 0xFF) * pa;
                    g += static_cast<float>((p[k] >> 8) & 0xFF) * pa;
                    b += static_cast<float>(p[k] & 0xFF) * pa;
                }
                // The texels that are not clear can all have weight zero; this keeps the divisions
                // below from dividing by zero.
                if (a <= 0) continue;
                auto byte = [](float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
                out[x] = (byte(a) << 24) | (byte(r / a) << 16) | (byte(g / a) << 8) | byte(b / a);
            }
        }
        if (tint != 0xFFFFFFFFu) MultiplyTint(dst, tint);
    });
    return cached;
}

// Multiplies in place, alpha included. Adding 127 rounds to nearest, so a tint byte of 255 leaves
// the channel as it was and 200 times 128 gives 100.
void CopyCache::MultiplyTint(SDL_Surface& pixels, uint32_t key) {
    // The key is packed r, g, b, a but pixels are a, r, g, b; reordered here so that mul[c]
    // matches the shift 24 - 8 * c.
    const Uint32 mul[4] = {key & 0xFF, (key >> 24) & 0xFF, (key >> 16) & 0xFF, (key >> 8) & 0xFF};  // a, r, g, b
    for (int y = 0; y < pixels.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels.pixels) + y * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            const Uint32 p = row[x];
            Uint32 out = 0;
            for (int c = 0; c < 4; ++c) {
                const int shift = 24 - 8 * c;
                out |= (((p >> shift) & 0xFF) * mul[c] + 127) / 255 << shift;
            }
            row[x] = out;
        }
    }
}

SDL_Texture* CopyCache::SteadyTinted(Texture& texture, Color tint) {
    const uint32_t key = (Uint32{ToByte(tint.r)} << 24) | (Uint32{ToByte(tint.g)} << 16) | (Uint32{ToByte(tint.b)} << 8) |
                         ToByte(tint.a);
    // A hit leaves lastTint and tintRepeats alone, so draws with the cached tint do not restart
    // another tint's count.
    if (texture.tinted && texture.tintedWith == key) return texture.tinted;
    if (key != texture.lastTint) {
        texture.lastTint = key;
        texture.tintRepeats = 0;
        return nullptr;
    }
    // A fade changes its tint every frame: only a tint held for a few draws is worth a copy.
    constexpr int STEADY_DRAWS = 3;
    // The first draw with a tint sets the count to 0, so the fourth is the first that can make the
    // copy.
    if (++texture.tintRepeats < STEADY_DRAWS || !texture.readable) return nullptr;
    const Stopwatch watch(seconds);
    SDL_Surface* view = LockPixels(texture);
    SDL_Surface* copy = view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    ReleasePixels(texture, view);
    if (!copy) return nullptr;
    MultiplyTint(*copy, key);
    // The old copy goes only once the new pixels are ready, so a failed lock or conversion keeps
    // it usable.
    if (texture.tinted) SDL_DestroyTexture(texture.tinted);
    texture.tinted = SDL_CreateTextureFromSurface(renderer, copy);
    SDL_FreeSurface(copy);
    if (!texture.tinted) return nullptr;
    SDL_SetTextureBlendMode(texture.tinted, SDL_BLENDMODE_BLEND);
    // Changing tintedWith is also what makes AngledCopy drop its copies in the former tint.
    texture.tintedWith = key;
    return texture.tinted;
}

// Four bytes a pixel, so a 64x64 copy counts 16384. Missing copies count nothing, and the base
// picture is not included.
int64_t CopyCache::BytesOfCopies(const Texture& texture) {
    auto bytes = [](SDL_Texture* copy) -> int64_t {
        int w = 0, h = 0;
        if (!copy || SDL_QueryTexture(copy, nullptr, nullptr, &w, &h) != 0) return 0;
        return int64_t{4} * w * h;
    };
    int64_t held = bytes(texture.tinted);
    for (SDL_Texture* turned : texture.turned) held += bytes(turned);
    for (SDL_Texture* turned : texture.angled) held += bytes(turned);
    for (SDL_Texture* turned : texture.angledTinted) held += bytes(turned);
    return held;
}

// The pointers and vectors keep their old values, so the record must not be handed to the cache
// again afterwards.
void CopyCache::FreeCopies(Texture& texture) {
    if (texture.tinted) SDL_DestroyTexture(texture.tinted);
    for (SDL_Texture* turned : texture.turned)
        if (turned) SDL_DestroyTexture(turned);
    for (SDL_Texture* turned : texture.angled)
        if (turned) SDL_DestroyTexture(turned);
    for (SDL_Texture* turned : texture.angledTinted)
        if (turned) SDL_DestroyTexture(turned);
}

}  // namespace engine::sdl
