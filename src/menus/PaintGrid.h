#pragma once
// The painter's picture while a child paints it: which of the 15 x 12 cells
// are painted, its colour, the eyes, and the undo history. A stroke (finger
// down to finger up) is one step of undo, however many cells it touched.
#include <string>
#include <vector>

#include "generation/BoardCells.h"
#include "generation/BoardTemplate.h"

namespace menus {

class PaintGrid {
public:
    static constexpr int WIDTH = tessera::generation::BoardCells::MAX_WIDTH;
    static constexpr int HEIGHT = tessera::generation::BoardCells::MAX_HEIGHT;
    static constexpr int MAX_EYES = 2;
    static constexpr int UNDO_STEPS = 64;

    PaintGrid();

    // A finger goes down: what it does until it lifts is one undo step.
    void BeginStroke();
    void EndStroke();
    // Cells outside the grid are ignored; each returns whether anything changed.
    bool Paint(int x, int y);
    bool Erase(int x, int y);
    // A tap with the eyes tool: an eye on a painted cell comes or goes; a
    // third eye moves the oldest. Eyes only sit on painted cells.
    bool ToggleEye(int x, int y);
    void SetColor(const std::string& colorName);
    void Clear();
    bool Undo();
    bool CanUndo() const { return !history.empty(); }

    bool Has(int x, int y) const { return cells.Has(x, y); }
    const tessera::generation::BoardCells& Cells() const { return cells; }
    const std::vector<tessera::generation::GridCell>& Eyes() const { return eyes; }
    const std::string& Color() const { return color; }
    // Counts a change made outside a stroke (colour, clear) as a step of its own.
    int Version() const { return version; }

    // Starts from a saved picture (repainting): its cells in the middle of the
    // grid; the history starts empty.
    void Load(const tessera::generation::BoardTemplate& board);

private:
    struct State {
        tessera::generation::BoardCells cells;
        std::vector<tessera::generation::GridCell> eyes;
        std::string color;
    };
    State Snapshot() const { return {cells, eyes, color}; }
    void Remember();
    void Changed();

    tessera::generation::BoardCells cells;
    std::vector<tessera::generation::GridCell> eyes;
    std::string color = "DarkGreen";
    std::vector<State> history;
    bool inStroke = false;
    bool strokeRemembered = false;
    int version = 0;
};

}  // namespace menus
