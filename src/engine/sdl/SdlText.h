#pragma once
// Text drawn with SDL_ttf (shaped by HarfBuzz): one open font per (face, pixel
// size, bold), opened on first use and kept, since the UI asks for the same
// few sizes every frame. Each text is drawn with the first face that has all
// its letters (Andika, then the Arabic and Chinese faces), so no letter
// becomes a box while any installed font has it. Arabic is shaped right to
// left, so its letters join. Each font file is read once and every size opened
// from those bytes: many small reads of the file cost far more where files are
// slow (the browser).
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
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
    // The family a text is drawn with (tests and notes).
    std::string FamilyFor(const std::string& utf8);

private:
    struct Face {
        FontFace files;
        bool rightToLeft = false;
        bool told = false;  // its note was said
    };
    TTF_Font* Font(size_t face, int pixelSize, bool bold);
    // The face for this text, and the text as that face is given it.
    size_t FaceFor(const std::string& utf8);
    std::string Prepared(const std::string& utf8, size_t face) const;
    const std::vector<unsigned char>* FileBytes(const std::string& path);

    std::vector<Face> faces;
    bool ready = false;
    bool reported = false;
    bool toldMissing = false;  // of a text no face draws whole
    std::map<std::tuple<size_t, int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, size_t> chosen;
    std::map<std::string, std::vector<unsigned char>> bytes;  // outlives every font opened from it
};

}  // namespace engine::sdl
