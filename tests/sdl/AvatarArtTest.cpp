// The avatars as SDL_image draws them: every one a picture (not a blank or a
// broken file), and no two alike in shape or in colour, so a child can tell
// their own at a glance.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SIDE = 200;  // the avatars' own size

struct Face {
    std::string name;
    std::vector<bool> mask;       // the drawn animal: pixels unlike the disc behind it
    std::array<double, 64> colours{};  // share of its pixels in each of 4 x 4 x 4 colour boxes
};

Face Read(const std::filesystem::path& file) {
    Face face{file.stem().string(), std::vector<bool>(SIDE * SIDE, false), {}};
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
    if (!loaded) return face;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(s->w, SIDE);
    EXPECT_EQ(s->h, SIDE);
    auto at = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    const Uint8* disc = at(SIDE / 2, SIDE - 7);  // the disc's own colour, under every chin
    int count = 0;
    for (int y = 0; y < std::min(s->h, SIDE); ++y)
        for (int x = 0; x < std::min(s->w, SIDE); ++x) {
            const Uint8* p = at(x, y);
            const int diff = std::abs(p[0] - disc[0]) + std::abs(p[1] - disc[1]) + std::abs(p[2] - disc[2]);
            if (p[3] < 200 || diff < 40) continue;
            face.mask[static_cast<size_t>(y * SIDE + x)] = true;
            face.colours[static_cast<size_t>((p[0] / 64) * 16 + (p[1] / 64) * 4 + p[2] / 64)] += 1;
            ++count;
        }
    for (double& share : face.colours) share /= std::max(count, 1);
    SDL_FreeSurface(s);
    return face;
}

TEST(AvatarArtTest, EveryAvatarIsAPictureUnlikeEveryOther) {
    std::vector<Face> faces;
    for (const auto& entry : std::filesystem::directory_iterator(TESSERA_ASSETS_DIR "/sprites/avatars"))
        if (entry.path().extension() == ".svg") faces.push_back(Read(entry.path()));
    ASSERT_GE(faces.size(), 12u);
    for (const Face& f : faces) {
        const auto drawn = std::count(f.mask.begin(), f.mask.end(), true);
        EXPECT_GT(drawn, SIDE * SIDE / 5) << f.name << " draws too little";
    }
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            int both = 0, either = 0;
            for (size_t k = 0; k < faces[i].mask.size(); ++k) {
                both += faces[i].mask[k] && faces[j].mask[k];
                either += faces[i].mask[k] || faces[j].mask[k];
            }
            const double overlap = either ? static_cast<double>(both) / either : 1;
            double sameColours = 0;
            for (size_t b = 0; b < faces[i].colours.size(); ++b)
                sameColours += std::min(faces[i].colours[b], faces[j].colours[b]);
            // Alike in outline and in colours at once would be the same animal twice.
            EXPECT_FALSE(overlap > 0.75 && sameColours > 0.6) << faces[i].name << " and " << faces[j].name
                                                              << ": overlap " << overlap << ", colours " << sameColours;
            EXPECT_LT(overlap, 0.93) << faces[i].name << " and " << faces[j].name << " have one outline";
        }
}

}  // namespace
