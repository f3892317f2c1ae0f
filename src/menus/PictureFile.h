#pragma once
// A saved picture: a board template of the game's own format (as the 48
// boards have) with its stored tilings in the same file, under "solutions",
// one list of [row, column, BlockId, angle index] per tiling: the records of
// a stored-solution file, readable by hand.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace menus {

struct SavedPicture {
    std::string name;  // also the picture's title
    tessera::generation::BoardTemplate board;
    std::vector<tessera::generation::StoredSolution> solutions;
};

struct PictureReadResult {
    std::optional<SavedPicture> picture;
    std::string error;  // names the picture and the reason it was refused
};

class PictureFile {
public:
    static constexpr int MIN_STORED_SOLUTIONS = 16;
    static constexpr int MAX_NAME_LENGTH = 12;

    // Names are what the on-screen keys type: capitals, digits and single
    // spaces inside, 1 to 12 of them. Nothing else ever becomes a file name.
    static bool IsValidName(std::string_view name);
    static std::string FileName(std::string_view name) { return std::string(name) + ".json"; }

    static std::string Write(const SavedPicture& picture);
    // Refuses what the board checker refuses of a picture: an unreadable
    // template, a title that is not the file's name, places off the table or
    // on the board, stored tilings that do not cover the picture exactly, or
    // too few distinct ones (fewer than 16, unless the picture has no more).
    static PictureReadResult Read(std::string_view text, std::string_view name);
};

}  // namespace menus
