#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace engine::sdl {

SdlText::SdlText(FontFiles files) : files(std::move(files)) {
    ready = TTF_Init() == 0;
    if (!ready) {
        std::fprintf(stderr, "tessera: text is off, SDL_ttf failed: %s\n", TTF_GetError());
        reported = true;
    } else if (this->files.regular.empty()) {
        std::fprintf(stderr, "tessera: no font found (install fonts-sil-andika); text is not drawn\n");
        reported = true;
    }
}

SdlText::~SdlText() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (ready) TTF_Quit();
}

const std::vector<unsigned char>* SdlText::FileBytes(const std::string& path) {
    if (auto it = bytes.find(path); it != bytes.end()) return it->second.empty() ? nullptr : &it->second;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char>& held = bytes[path];
    if (in) held.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return held.empty() ? nullptr : &held;
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    if (!ready || files.regular.empty()) return nullptr;
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    const std::string& path = bold ? files.bold : files.regular;
    // SDL_ttf counts points at 72 dpi, so the point size is the pixel size.
    const std::vector<unsigned char>* file = FileBytes(path);
    TTF_Font* font = file ? TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1,
                                           pixelSize)
                          : nullptr;
    if (!file) TTF_SetError("the file cannot be read");
    if (!font && !reported) {
        std::fprintf(stderr, "tessera: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        reported = true;
    }
    // A bold request with only a regular file: let the renderer thicken it.
    if (font && bold && files.bold == files.regular) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts[key] = font;
    return font;
}

SDL_Surface* SdlText::Render(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (utf8.find('\n') != std::string::npos) return TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0);
    return TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
}

Vec2i SdlText::Measure(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {static_cast<int>(utf8.size()) * pixelSize / 2, pixelSize};
    if (utf8.find('\n') != std::string::npos) {
        // Wrapped text: its exact box is the one the renderer makes.
        SDL_Surface* surface = Render(utf8, pixelSize, bold);
        Vec2i size{surface ? surface->w : 0, surface ? surface->h : TTF_FontHeight(font)};
        SDL_FreeSurface(surface);
        return size;
    }
    int w = 0, h = 0;
    if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(font)};
    return {w, h};
}

}  // namespace engine::sdl
