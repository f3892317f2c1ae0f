#pragma once
// The level a game scene plays, described once when the scene is built and
// passed down: the controller owns it, the table builds the board from it and
// the pieces' generator tiles its cells. Nothing below the scene builder asks
// the menus' choice again.
#include <string>
#include <vector>

#include "core/LevelMode.h"
#include "engine/Routine.h"
#include "generation/BoardCells.h"
#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace ui {
class Level;
}

namespace play {

struct LevelDescription {
    core::LevelMode mode = core::LevelMode::Normal;
    int boardIndex = 0;  // the board chosen (a saved picture plays instead of it)
    std::string name;    // "Board_7", or "Picture_" and the picture's name
    bool isPicture = false;
    tessera::generation::BoardTemplate board;  // the template, once read
    tessera::generation::BoardCells cells;     // its cells, made once
    // A saved picture's tilings, checked when it was read. Boards have none:
    // their stored solutions are read only when the solver runs out of time.
    std::vector<tessera::generation::StoredSolution> pictureSolutions;
    bool ready = false;  // the template is read

    bool IsRotatable() const { return core::IsRotatable(mode); }
    bool IsTimed() const { return core::IsTimed(mode); }
    // A saved picture scores as the first board does: by its pieces and time.
    int ScoringBoard() const { return isPicture ? 0 : boardIndex; }

    // What the menus chose (board 0 in Normal without a choice). A picture's
    // template comes with it; a board's is read by ReadBoard.
    static LevelDescription Of(const ui::Level* chosen);

    // Reads the board's template file once (nothing to do for a picture or a
    // description already read). On failure error says which file and why.
    engine::Routine ReadBoard(std::string& error);
    // Wall-clock seconds ReadBoard spent parsing, for the set-up figures.
    double readSeconds = 0;

private:
    void SetBoard(tessera::generation::BoardTemplate read);
};

}  // namespace play
