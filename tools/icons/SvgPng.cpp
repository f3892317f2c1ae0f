// tessera_svg_png SVG SIZE PNG: draws an SVG picture as a SIZE x SIZE PNG.
// The build draws the desktop icons with it from the game's own icon.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/sdl/SvgToPng.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view sizeText = argc == 4 ? argv[2] : "";
    const auto [end, status] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 4 || status != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 || size > 4096) {
        std::fputs("usage: tessera_svg_png SVG SIZE PNG  (SIZE in pixels, 1 to 4096)\n", stderr);
        return 2;
    }
    std::string error;
    if (!engine::sdl::WriteSvgAsPng(argv[1], size, argv[3], error)) {
        std::fprintf(stderr, "tessera_svg_png: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
