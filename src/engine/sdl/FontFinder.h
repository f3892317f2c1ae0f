#pragma once
// Chooses the font files at run time. Andika (fonts-sil-andika) is drawn for
// children learning to read; when it is missing any other installed font will
// do, so the game never refuses to start for want of a font.
#include <string>
#include <vector>

namespace engine::sdl {

struct FontFiles {
    std::string regular;  // empty when no font was found at all
    std::string bold;     // the regular file when there is no bold face
};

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
