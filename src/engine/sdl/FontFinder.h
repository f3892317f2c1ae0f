#pragma once
// Chooses the font files at run time. Andika (fonts-sil-andika) is drawn for
// children learning to read; when it is missing any other installed font will
// do, so the game never refuses to start for want of a font.
#include <string>
#include <vector>

namespace engine::sdl {

// A face for letters the first one lacks (Arabic, Chinese): a file and the
// face's index in it (collections hold several).
struct FontFace {
    std::string script;  // what it is for, as told to a parent: "Arabic"
    std::string family;
    std::string regular, bold;
    int regularIndex = 0, boldIndex = 0;
    // Said once on standard error when the face is first drawn: the font
    // meant for the script is missing and this one has the letters instead.
    std::string note;
};

struct FontFiles {
    std::string regular;  // empty when no font was found at all
    std::string bold;     // the regular file when there is no bold face
    // Tried in order for a text the first face cannot draw whole.
    std::vector<FontFace> more;
    std::string note;  // as FontFace::note, for the first face
};

// Asks fontconfig (the fonts the system knows, as every desktop program does):
// Andika first for Latin and Cyrillic, then Noto faces for Arabic and
// Simplified Chinese, each falling back to any installed font that has the
// script's letters, with a note naming it. Without fontconfig, the fixed list.
// configFile: a fontconfig file to use instead of the system's (tests).
FontFiles FindSystemFonts(const std::string& configFile = "");

class FontFinder {
public:
    // Preferred files in order, then every .ttf under the given folders.
    FontFinder(std::vector<std::string> preferredRegular, std::vector<std::string> preferredBold,
               std::vector<std::string> searchFolders);
    // Andika first, then common Debian fonts, then anything under /usr/share/fonts.
    static FontFinder Default();

    FontFiles Find() const;

private:
    std::vector<std::string> preferredRegular;
    std::vector<std::string> preferredBold;
    std::vector<std::string> searchFolders;
};

}  // namespace engine::sdl
