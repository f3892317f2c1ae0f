#pragma once
// Writes an SVG picture as a square PNG of a given size: the desktop icons are
// drawn from the game's own icon by the same rasteriser the game draws with.
#include <string>

namespace engine::sdl {

// False, with the reason in error, when the SVG cannot be read or drawn or the
// PNG cannot be written.
bool WriteSvgAsPng(const std::string& svgPath, int size, const std::string& pngPath, std::string& error);

}  // namespace engine::sdl
