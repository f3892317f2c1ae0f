#pragma once
// Text drawn with SDL_ttf: one open font per (pixel size, bold), opened on
// first use and kept, since the UI asks for the same few sizes every frame.
// Each font file is read once and every size opened from those bytes: many
// small reads of the file cost far more where files are slow (the browser).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/FontFinder.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class SdlText {
public:
    explicit SdlText(FontFiles files);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // White text on transparent pixels, lines split at '\n'; null for empty
    // text or when no font could be opened. The caller frees the surface.
    SDL_Surface* Render(const std::string& utf8, int pixelSize, bool bold);
    // The size Render would give; a rough guess when there is no font.
    Vec2i Measure(const std::string& utf8, int pixelSize, bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold);
    const std::vector<unsigned char>* FileBytes(const std::string& path);

    FontFiles files;
    bool ready = false;
    bool reported = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::string, std::vector<unsigned char>> bytes;  // outlives every font opened from it
};

}  // namespace engine::sdl
