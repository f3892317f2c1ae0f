// The software renderer's shortcuts that write straight into the window's own
// pixels: triangles, one-colour rectangles, fades and opaque middles, each
// with the renderer's own rounding, at a fraction of its cost.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/FadedCopy.h"
#include "engine/PixelSnap.h"
#include "engine/RectFill.h"
#include "engine/sdl/PixelView.h"
#include "engine/sdl/SdlDrawing.h"

namespace engine::sdl {

bool SdlDrawing::CopyIntoSurface(Texture& texture, const RectI& at) {
    // Only when the software renderer draws on the window (a GPU's window has
    // no surface to ask for), and its pixels are laid out as the picture's.
    if (!softwareRenderer || !texture.readable || SDL_GetRenderTarget(renderer)) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 ||
        surface->format->Rmask != 0x00FF0000u || surface->format->Gmask != 0x0000FF00u ||
        surface->format->Bmask != 0x000000FFu)
        return false;
    RectI part = Overlap(at, {0, 0, surface->w, surface->h});
    // The clip stands on the lower-left corner; ours hang from the top.
    if (clipOn) part = Overlap(part, {clipRect.x, outputSize.y - (clipRect.y + clipRect.height), clipRect.width, clipRect.height});
    if (part.width <= 0 || part.height <= 0) return true;
    SDL_Surface* view = LockPixels(texture);
    if (!view) return false;
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        ReleasePixels(texture, view);
        return false;
    }
    for (int y = part.y; y < part.y + part.height; ++y)
        std::memcpy(PixelAt(surface, part.x, y), PixelAt(view, part.x - at.x + texture.solid.x, y - at.y + texture.solid.y),
                    static_cast<size_t>(part.width) * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    ReleasePixels(texture, view);
    return true;
}

SDL_Surface* SdlDrawing::LockWindowPixels(PixelTarget& target, bool clip, const RectI& area, const RectI& hidden) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
    // What the renderer has queued lands first.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return nullptr;
    target.pixels = static_cast<uint32_t*>(surface->pixels);
    target.pitch = surface->pitch / 4;
    target.width = surface->w;
    target.height = surface->h;
    target.redShift = surface->format->Rshift;
    target.greenShift = surface->format->Gshift;
    target.blueShift = surface->format->Bshift;
    if (hidden.width > 0 && hidden.height > 0) {
        target.hiddenLeft = hidden.x;
        target.hiddenRight = hidden.x + hidden.width;
        target.hiddenTop = hidden.y;
        target.hiddenBottom = hidden.y + hidden.height;
    }
    if (clip) {
        target.clipLeft = area.x;
        target.clipRight = area.x + area.width;
        target.clipTop = outputSize.y - (area.y + area.height);
        target.clipBottom = outputSize.y - area.y;
    }
    return surface;
}

void SdlDrawing::UnlockWindowPixels(SDL_Surface* surface) {
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

bool SdlDrawing::FillInSurface(const Vertex* corners, size_t count, bool clip, const RectI& area, const RectI& hidden) {
    PixelTarget target;
    SDL_Surface* surface = LockWindowPixels(target, clip, area, hidden);
    if (!surface) return false;
    if (!CanFill(target)) {
        UnlockWindowPixels(surface);
        return false;
    }
    flipped.resize(count);
    for (size_t i = 0; i < count; ++i)
        flipped[i] = {{corners[i].position.x, static_cast<float>(outputSize.y) - corners[i].position.y}, corners[i].color};
    FillTriangles(target, flipped.data(), count);
    UnlockWindowPixels(surface);
    return true;
}

bool SdlDrawing::FadeOnWindow(Texture& texture, const SDL_Rect& from, const SDL_Rect& to, const RectI& hidden,
                               uint8_t opacity) {
    if (!texture.readable || SDL_GetRenderTarget(renderer) || from.w <= 0 || from.h <= 0) return false;
    SDL_Surface* view = LockPixels(texture);
    if (!view) return false;
    Texels texels{static_cast<const uint32_t*>(view->pixels), view->pitch / 4, view->w, view->h};
    Vec2i start{from.x, from.y};
    SDL_Surface* stretched = nullptr;
    const RectI toI{to.x, to.y, to.w, to.h};
    const RectI cut = Overlap(hidden, toI);
    if ((from.w != to.w || from.h != to.h) && cut.width > 0 && cut.height > 0) {
        // Scaled with its middle hidden (a dialog's shadow under its face as
        // it grows): only the strips around the middle are stretched and
        // blended, each from its own part of the picture.
        ReleasePixels(texture, view);
        const float kx = static_cast<float>(from.w) / static_cast<float>(to.w);
        const float ky = static_cast<float>(from.h) / static_cast<float>(to.h);
        for (const RectI& strip : StripsAround(toI, cut)) {
            if (strip.width <= 0 || strip.height <= 0) continue;
            const int sx0 = from.x + static_cast<int>(std::floor(static_cast<float>(strip.x - to.x) * kx));
            const int sy0 = from.y + static_cast<int>(std::floor(static_cast<float>(strip.y - to.y) * ky));
            const int sx1 = from.x + static_cast<int>(std::ceil(static_cast<float>(strip.x + strip.width - to.x) * kx));
            const int sy1 = from.y + static_cast<int>(std::ceil(static_cast<float>(strip.y + strip.height - to.y) * ky));
            const SDL_Rect part{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
            if (!FadeOnWindow(texture, part, {strip.x, strip.y, strip.width, strip.height}, {}, opacity)) return false;
        }
        return true;
    }
    if (from.w != to.w || from.h != to.h) {
        // Stretched first with the renderer's own linear filter, as it does
        // itself before it blends, into a buffer kept while frames scale.
        stretchBuffer.resize(static_cast<size_t>(to.w) * static_cast<size_t>(to.h));
        stretchUsed = true;
        stretched =
            SDL_CreateRGBSurfaceWithFormatFrom(stretchBuffer.data(), to.w, to.h, 32, to.w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect whole{0, 0, to.w, to.h};
        if (!stretched || SDL_SoftStretchLinear(view, &from, stretched, &whole) != 0) {
            if (stretched) SDL_FreeSurface(stretched);
            ReleasePixels(texture, view);
            return false;
        }
        texels = {stretchBuffer.data(), to.w, to.w, to.h};
        start = {0, 0};
    }
    PixelTarget target;
    SDL_Surface* surface = LockWindowPixels(target, clipOn, clipRect, hidden);
    if (surface) {
        FadedCopy(target, texels, start, {to.x, to.y, to.w, to.h}, opacity);
        UnlockWindowPixels(surface);
    }
    if (stretched) SDL_FreeSurface(stretched);
    ReleasePixels(texture, view);
    return surface != nullptr;
}

void SdlDrawing::FillUniform(const Texture& texture, const DrawCommand& command, const RectI& hidden) {
    // The rectangle an upright copy would cover, to the pixel.
    const Rect& s = command.source;
    const int texelsX = std::max(1, static_cast<int>(std::lround(std::abs(s.width) * texture.width)));
    const int texelsY = std::max(1, static_cast<int>(std::lround(std::abs(s.height) * texture.height)));
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + command.size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, command.size.x, texelsX), down = SnapSpan(top, command.size.y, texelsY);
    // A plain rectangle's few texels stand for a picture rasterised at the
    // drawn size: placed as that picture would be.
    const RectI plain = PlainRect(command, outputSize.y);
    const bool few = texture.width * texture.height <= 64;
    const SDL_Rect dst = few ? SDL_Rect{plain.x, plain.y, plain.width, plain.height}
                             : SDL_Rect{across.start, down.start, across.length, down.length};
    if (dst.w <= 0 || dst.h <= 0) return;
    // The picture's colour with the draw's tint multiplied in, as a tinted copy blends it.
    const auto channel = [](uint32_t argb, int shift, float tint) {
        return ToByte(static_cast<float>((argb >> shift) & 0xFF) / 255.0f * tint);
    };
    const Uint8 a = channel(texture.colour, 24, command.tint.a);
    if (a == 0) return;
    const Uint8 r = channel(texture.colour, 16, command.tint.r), g = channel(texture.colour, 8, command.tint.g),
                b = channel(texture.colour, 0, command.tint.b);
    const RectI whole{dst.x, dst.y, dst.w, dst.h};
    // On the window's own pixels we blend it ourselves; into a texture (the
    // kept still beginning) the renderer does. What an opaque picture drawn
    // later hides is left out either way, as for copies.
    PixelTarget target;
    // (A GPU's window has no pixels of its own to ask for: a rectangle there is the renderer's fill.)
    const bool onWindow = softwareRenderer && !SDL_GetRenderTarget(renderer);
    if (SDL_Surface* surface = onWindow ? LockWindowPixels(target, clipOn, clipRect, hidden) : nullptr) {
        BlendRect(target, whole, r, g, b, a);
        UnlockWindowPixels(surface);
        return;
    }
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const RectI& part : StripsAround(whole, Overlap(hidden, whole))) {
        const SDL_Rect rect{part.x, part.y, part.width, part.height};
        if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
