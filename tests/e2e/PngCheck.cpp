// png_check FILE MIN_WIDTH MIN_HEIGHT: exit 0 when FILE is a PNG at least that
// big whose picture is not blank: many colours, and no single colour covering
// nearly all of it. Used by the smoke test on the game's own screenshot.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE MIN_WIDTH MIN_HEIGHT\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 1;
    if (s->w < std::atoi(argv[2]) || s->h < std::atoi(argv[3])) {
        std::fprintf(stderr, "png_check: %dx%d is smaller than asked\n", s->w, s->h);
        return 1;
    }
    std::unordered_map<Uint32, long> counts;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) ++counts[row[x]];
    }
    long most = 0;
    for (const auto& [colour, n] : counts) most = n > most ? n : most;
    const double share = static_cast<double>(most) / (static_cast<double>(s->w) * s->h);
    std::printf("png_check: %dx%d, %zu colours, the commonest covers %.1f %%\n", s->w, s->h, counts.size(),
                share * 100);
    SDL_FreeSurface(s);
    return counts.size() >= 64 && share < 0.9 ? 0 : 1;
}
