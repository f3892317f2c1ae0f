// png_check FILE MIN_WIDTH MIN_HEIGHT [RRGGBB PERCENT LEFT TOP RIGHT BOTTOM]...
// exits 0 when FILE is a PNG at least that big whose picture is not blank: many
// colours, and no single colour covering nearly all of it. Each colour group
// also asks that at least PERCENT of the box (its edges in percent of the
// picture, from the top left) be that colour, give or take a little: how a
// test sees a dialog by its panel and its pictures. Used by the end-to-end
// tests on the game's own screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 4) % 6 != 0) {
        std::fprintf(stderr, "usage: png_check FILE MIN_WIDTH MIN_HEIGHT [RRGGBB PERCENT LEFT TOP RIGHT BOTTOM]...\n");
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
    bool coloursOk = true;
    for (int group = 4; group + 6 <= argc; group += 6) {
        const unsigned long rgb = std::stoul(argv[group], nullptr, 16);
        const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                             static_cast<int>(rgb & 0xFF)};
        const auto edge = [&](int arg, int size) { return static_cast<int>(std::atof(argv[group + arg]) * size / 100); };
        long near = 0, all = 0;
        for (int y = edge(3, s->h); y < edge(5, s->h); ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = edge(2, s->w); x < edge(4, s->w); ++x, ++all) {
                const Uint8* px = row + 4 * x;  // RGBA32: bytes in R, G, B, A order
                bool close = true;
                for (int c = 0; c < 3; ++c) close = close && std::abs(px[c] - want[c]) <= 8;
                near += close;
            }
        }
        const double found = all ? 100.0 * static_cast<double>(near) / static_cast<double>(all) : 0;
        const bool ok = found >= std::atof(argv[group + 1]);
        coloursOk = coloursOk && ok;
        std::printf("png_check: #%s covers %.1f %% of the box %s..%s x %s..%s (at least %s %% wanted)%s\n", argv[group],
                    found, argv[group + 2], argv[group + 4], argv[group + 3], argv[group + 5], argv[group + 1],
                    ok ? "" : ": too little");
    }
    SDL_FreeSurface(s);
    return counts.size() >= 64 && share < 0.9 && coloursOk ? 0 : 1;
}
