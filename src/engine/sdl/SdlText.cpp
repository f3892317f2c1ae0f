/*
 * Chooses a font face for a text, opens that face at the wanted size, and hands the text to
 * SDL_ttf to draw or measure. Render and Measure take the same path: FaceFor picks an index into
 * the face list, Font turns it into an open font, and Prepared reorders the letters for that face.
 * Those indexes are kept in the caches, so the face list must stay as the constructor built it.
 * Failures are cached as well, so a bad file is neither read again nor reported at every frame.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace engine::sdl {
namespace {

// The code points of UTF-8 text; a broken byte stands for itself.
std::vector<uint32_t> CodePoints(const std::string& s) {
    // The top bits of the first byte give the length, and the mask keeps its payload: 0xC3 0xA9
    // has length 2, 0xC3 & 0x1f is 3, and (3 << 6) | 0x29 gives 0xE9. A sequence cut off at the
    // end keeps the bits it has; i then steps past the size, which ends the loop.
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        uint32_t cp = length == 1 ? c : c & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

bool IsArabic(uint32_t cp) {
    return (cp >= 0x0600 && cp <= 0x08ff) || (cp >= 0xfb50 && cp <= 0xfdff) || (cp >= 0xfe70 && cp <= 0xfeff);
}

// Letters and digits of left-to-right scripts inside right-to-left text.
bool RunsLeftToRight(uint32_t cp) {
    // The last range stops at 0x590, where the right-to-left blocks begin with Hebrew.
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
           (cp >= 0xc0 && cp < 0x590);
}

}  // namespace

SdlText::SdlText(FontFiles files) {
    // The main font takes index 0 even when its paths are empty: FaceFor falls back to that index,
    // and Font looks at it to learn whether there is any font at all.
    FontFace first;
    first.script = "Latin";
    first.regular = files.regular;
    first.bold = files.bold;
    first.note = files.note;
    faces.push_back({first});
    for (FontFace& more : files.more) faces.push_back({more, more.script == "Arabic"});
    ready = TTF_Init() == 0;
    if (!ready) {
        std::fprintf(stderr, "tessera: text is off, SDL_ttf failed: %s\n", TTF_GetError());
        // Also silences Font's own message, so one cause is told once.
        reported = true;
    } else if (files.regular.empty()) {
        std::fprintf(stderr, "tessera: no font found (install fonts-sil-andika); text is not drawn\n");
        reported = true;
    }
}

SdlText::~SdlText() {
    // Fonts close before TTF_Quit, and before the file bytes they read from, which go only when
    // the members are destroyed after this body. Failed opens left null entries here.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ready) TTF_Quit();
}

const std::vector<unsigned char>* SdlText::FileBytes(const std::string& path) {
    // An empty entry marks a file that could not be read, so it is not tried again. The pointer
    // handed out stays valid as the map grows, because std::map does not move its elements.
    if (auto it = bytes.find(path); it != bytes.end()) return it->second.empty() ? nullptr : &it->second;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char>& held = bytes[path];
    if (in) held.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return held.empty() ? nullptr : &held;
}

TTF_Font* SdlText::Font(size_t face, int pixelSize, bool bold) {
    if (!ready || faces.front().files.regular.empty()) return nullptr;
    // Clamped before the key is made, so sizes of 0 and below share the entry of size 1.
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    const FontFace& files = faces[face].files;
    const std::string& path = bold ? files.bold : files.regular;
    // SDL_ttf counts points at 72 dpi, so the point size is the pixel size.
    const std::vector<unsigned char>* file = FileBytes(path);
    // The stream does not copy the bytes, so they must outlive the font; the 1 makes SDL_ttf close
    // the stream itself.
    TTF_Font* font = file ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1,
                                                pixelSize, bold ? files.boldIndex : files.regularIndex)
                          : nullptr;
    // No SDL_ttf call has failed in this case, so the message below needs its reason set by hand.
    if (!file) TTF_SetError("the file cannot be read");
    if (!font && !reported) {
        std::fprintf(stderr, "tessera: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        reported = true;
    }
    // A bold request with only a regular file: let the renderer thicken it.
    if (font && bold && files.bold == files.regular && files.boldIndex == files.regularIndex)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (font && faces[face].rightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    fonts[key] = font;
    return font;
}

size_t SdlText::FaceFor(const std::string& utf8) {
    if (auto it = chosen.find(utf8); it != chosen.end()) return it->second;
    const std::vector<uint32_t> cps = CodePoints(utf8);
    const bool arabic = std::any_of(cps.begin(), cps.end(), IsArabic);
    // SIZE_MAX stays only when no face could be opened; a count of 0 ends the search early.
    size_t best = 0, bestMissing = SIZE_MAX;
    for (size_t f = 0; f < faces.size() && bestMissing; ++f) {
        TTF_Font* font = Font(f, 16, false);
        if (!font) continue;
        // With the Arabic penalty, a text of 5 code points costs a left-to-right face at least 6,
        // while a right-to-left face can miss 5 at worst and still wins.
        size_t missing = 0;
        for (uint32_t cp : cps)
            if (cp > ' ' && !TTF_GlyphIsProvided32(font, cp)) ++missing;
        // Arabic wants the face that shapes right to left, even over one that has the letters.
        if (arabic && !faces[f].rightToLeft) missing += cps.size() + 1;
        // Strictly less, so on a tie the earlier face is kept.
        if (missing < bestMissing) best = f, bestMissing = missing;
    }
    if (chosen.size() > 4096) chosen.clear();  // texts come and go (counters); keep the map small
    chosen[utf8] = best;
    // SIZE_MAX is left out because the failure to open a font was already reported.
    if (bestMissing > 0 && bestMissing != SIZE_MAX && !toldMissing) {
        std::fprintf(stderr,
                     "tessera: no installed font has every letter of \"%s\"; some show as boxes (install "
                     "fonts-noto-core and fonts-noto-cjk)\n",
                     utf8.c_str());
        toldMissing = true;
    }
    Face& face = faces[best];
    if (!face.told && !face.files.note.empty()) {
        std::fprintf(stderr, "tessera: %s\n", face.files.note.c_str());
        face.told = true;
    }
    return best;
}

std::string SdlText::Prepared(const std::string& utf8, size_t face) const {
    if (!faces[face].rightToLeft) return utf8;
    // The font lays every glyph right to left; numbers and Latin words inside
    // Arabic read left to right, so their letters go in reversed.
    std::string out;
    size_t i = 0;
    const std::vector<uint32_t> cps = CodePoints(utf8);
    // The inverse of CodePoints: 0xE9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes 0xC3 0xA9.
    auto append = [&out](uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    };
    while (i < cps.size()) {
        size_t end = i;
        while (end < cps.size() && RunsLeftToRight(cps[end])) ++end;
        if (end > i) {
            // A run "ab1" goes in as "1ba", which reads "ab1" once laid right to left. k stays one
            // past the letter, so the unsigned count can stop at i without wrapping below 0.
            for (size_t k = end; k > i; --k) append(cps[k - 1]);
            i = end;
        } else {
            append(cps[i++]);
        }
    }
    return out;
}

std::string SdlText::FamilyFor(const std::string& utf8) {
    const size_t face = FaceFor(utf8);
    return faces[face].files.family.empty() ? faces[face].files.regular : faces[face].files.family;
}

SDL_Surface* SdlText::Render(const std::string& utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return nullptr;
    const size_t face = FaceFor(utf8);
    TTF_Font* font = Font(face, pixelSize, bold);
    if (!font) return nullptr;
    const std::string text = Prepared(utf8, face);
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines at newlines only. Prepared never carries a letter across one,
    // since a newline ends a left-to-right run.
    if (text.find('\n') != std::string::npos) return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    return TTF_RenderUTF8_Blended(font, text.c_str(), white);
}

Vec2i SdlText::Measure(const std::string& utf8, int pixelSize, bool bold) {
    // Empty text is measured with the main face, so it still gets a line's height, with width 0.
    const size_t face = utf8.empty() ? 0 : FaceFor(utf8);
    TTF_Font* font = Font(face, pixelSize, bold);
    // Half the pixel size per byte: 10 bytes at size 20 give 100 by 20.
    if (!font) return {static_cast<int>(utf8.size()) * pixelSize / 2, pixelSize};
    if (utf8.find('\n') != std::string::npos) {
        // Wrapped text: its exact box is the one the renderer makes.
        SDL_Surface* surface = Render(utf8, pixelSize, bold);
        // The size is copied out before the surface is freed; SDL_FreeSurface accepts null.
        Vec2i size{surface ? surface->w : 0, surface ? surface->h : TTF_FontHeight(font)};
        SDL_FreeSurface(surface);
        return size;
    }
    int w = 0, h = 0;
    const std::string text = Prepared(utf8, face);
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(font)};
    return {w, h};
}

}  // namespace engine::sdl
