/*
 * Reads an SVG file, sizes its root element to a square, rasterises it from memory and saves the
 * surface as PNG, stopping with a message in error at the first step that fails.
 */
#include "engine/sdl/SvgToPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/sdl/SvgSizing.h"

namespace engine::sdl {

bool WriteSvgAsPng(const std::string& svgPath, int size, const std::string& pngPath, std::string& error) {
    std::ifstream in(svgPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || text.str().empty()) {
        error = "cannot read " + svgPath;
        return false;
    }
    const std::string sized = SizeSvgRoot(text.str(), size, size);
    // The stream reads the bytes of sized in place without copying them, so the string must
    // outlive rw.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        error = "cannot draw " + svgPath + ": " + IMG_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) error = "cannot write " + pngPath + ": " + IMG_GetError();
    return written;
}

}  // namespace engine::sdl
