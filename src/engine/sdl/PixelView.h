#pragma once
// Reading and writing pictures' pixels in place (SDL side only).
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/CopyCache.h"

namespace engine::sdl {

// A readable texture's pixels (ARGB8888) as a surface, until ReleasePixels; null when not readable.
SDL_Surface* LockPixels(Texture& texture);
void ReleasePixels(Texture& texture, SDL_Surface* view);
inline Uint32* PixelAt(const SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + x;
}

}  // namespace engine::sdl
