/*
 * Picks one regular and one bold font path, first from the preference lists and then, if either is
 * still empty, from a sorted walk over the search folders. An empty string means "not found"
 * throughout, so each later step fills only the gaps left by the earlier ones. At the end each
 * face stands in for the other, so the result has both paths or neither.
 */
#include "engine/sdl/FontFinder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::sdl {
namespace fs = std::filesystem;

namespace {

std::string FirstExisting(const std::vector<std::string>& paths) {
    std::error_code error;
    // The error_code overload makes a missing or unreachable path count as no file instead of
    // throwing, so the search simply goes on to the next candidate.
    for (const auto& path : paths)
        if (fs::is_regular_file(path, error)) return path;
    return {};
}

// Every .ttf under the folders, sorted so the choice is the same on every run.
std::vector<std::string> AllFonts(const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const auto& folder : folders) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that is missing or cannot be opened is passed over; the other folders still
        // count.
        if (error) continue;
        // increment(error) is used because ++ would throw on a read failure. Such a failure ends
        // this folder's walk but keeps the fonts already found.
        for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
            if (error) break;
            if (it->is_regular_file(error) && it->path().extension() == ".ttf") found.push_back(it->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

FontFinder::FontFinder(std::vector<std::string> preferredRegular, std::vector<std::string> preferredBold,
                       std::vector<std::string> searchFolders)
    : preferredRegular(std::move(preferredRegular)),
      preferredBold(std::move(preferredBold)),
      searchFolders(std::move(searchFolders)) {}

FontFinder FontFinder::Default() {
    return FontFinder(
        {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
         "/usr/share/fonts/truetype/freefont/FreeSans.ttf"},
        {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
         "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"},
        {"/usr/share/fonts", "/usr/local/share/fonts"});
}

FontFiles FontFinder::Find() const {
    FontFiles files;
    files.regular = FirstExisting(preferredRegular);
    files.bold = FirstExisting(preferredBold);
    if (files.regular.empty() || files.bold.empty()) {
        const std::vector<std::string> all = AllFonts(searchFolders);
        // The test is case-sensitive and looks at the whole path, folder names included.
        auto isBold = [](const std::string& path) { return path.find("Bold") != std::string::npos; };
        if (files.regular.empty()) {
            // With nothing but bold faces in the folders, the first of them serves as the regular
            // one.
            auto plain = std::find_if_not(all.begin(), all.end(), isBold);
            if (plain != all.end())
                files.regular = *plain;
            else if (!all.empty())
                files.regular = all.front();
        }
        if (files.bold.empty()) {
            auto bold = std::find_if(all.begin(), all.end(), isBold);
            if (bold != all.end()) files.bold = *bold;
        }
    }
    // A regular face drawn bold by the renderer beats no text.
    if (files.bold.empty()) files.bold = files.regular;
    // Matters when a preferred bold file exists but the folders hold no .ttf at all: the bold path
    // then serves for both.
    if (files.regular.empty()) files.regular = files.bold;
    return files;
}

}  // namespace engine::sdl
