#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace tessera::generation {

// The rules every board of the game keeps. Each problem is one line naming
// the board and the rule, then what is wrong.
class BoardChecker {
public:
    static constexpr int BOARD_COUNT = 48;
    static constexpr int MIN_STORED_SOLUTIONS = 16;

    // The table the pieces lie on: the 16:9 design view less its paddings,
    // and the corners the pause button and the HUD keep for themselves.
    static constexpr float VIEW_HALF_WIDTH = 9.6F;
    static constexpr float VIEW_HALF_HEIGHT = 5.4F;
    static constexpr float PADDING_LEFT = 0.8F;
    static constexpr float PADDING_RIGHT = 0.8F;
    static constexpr float PADDING_BOTTOM = 0.2F;
    static constexpr float PADDING_TOP = 0.5F;
    static constexpr float MIN_PLACE_SIDE = 1.6F;  // a square piece fits

    // Picture, size and places of one template.
    static std::vector<std::string> CheckTemplate(const generation::BoardTemplate& board, const std::string& name);
    // The stored solutions of a board, read by the game's reader: enough
    // distinct exact tilings, and places that hold the bounding boxes of
    // every tiling's pieces side by side.
    static std::vector<std::string> CheckSolutions(const generation::BoardTemplate& board,
                                                   const generation::SolutionFileReader& file, const std::string& name);
    // The game's layout of a level's pieces over the places, run on the given
    // tilings LAYOUT_SAMPLES times each with a fixed seed: the shares of
    // pieces whose bounding box overlaps another piece, overlaps the board,
    // or that clamping to the table would move stay within the limits below.
    static constexpr int LAYOUT_SAMPLES = 4;
    static constexpr double MAX_MOVED_BY_CLAMPING = 0.01;
    // A board's pieces (as boxes) crowd the free table more as it grows, so
    // the overlap limits grow with the cell count: from 2 % and 1 % on the
    // small boards to 62 % and 32 % on the largest, where the pieces' boxes
    // leave the layout no room to keep them all apart.
    static double MaxOverPieces(int cells);
    static double MaxOverBoard(int cells);
    static std::vector<std::string> CheckLayout(const generation::BoardTemplate& board,
                                                const std::vector<generation::StoredSolution>& tilings,
                                                const std::string& name);
    // The whole start of a level (the layout, the table angles of the
    // rotatable modes and the settling step), SETTLED_LEVELS times in each
    // mode on the given tilings with a fixed seed: no piece lies over another
    // piece, over the board or under a display control, and the settling step
    // always finds room. tessera_layout_overlap --settled runs the full figure.
    static constexpr int SETTLED_LEVELS = 32;
    static std::vector<std::string> CheckSettledLayout(const generation::BoardTemplate& board,
                                                       const std::vector<generation::StoredSolution>& tilings,
                                                       const std::string& name, int levels = SETTLED_LEVELS);
    // Rules over the whole set: order of difficulty, characters, titles.
    static std::vector<std::string> CheckSet(const std::vector<generation::BoardTemplate>& boards);
    // Every board of an assets folder (boards/ and solutions/).
    static std::vector<std::string> CheckAssets(const std::filesystem::path& assets);
};

}  // namespace tessera::generation
