/*
 * Holds the painted cells, eyes and colour, and keeps whole copies of them for undo. Each edit
 * first rejects what would change nothing, then calls Remember while the old state is still in
 * place, then edits and calls Changed. The version it raises lets a caller notice changes by
 * comparing numbers.
 */
#include "menus/PaintGrid.h"

#include <algorithm>

namespace menus {

using tessera::generation::GridCell;

PaintGrid::PaintGrid() : cells(WIDTH, HEIGHT) {}

void PaintGrid::BeginStroke() {
    inStroke = true;
    strokeRemembered = false;
}

void PaintGrid::EndStroke() { inStroke = false; }

void PaintGrid::Remember() {
    // Inside a stroke only its first change is remembered: one undo per stroke.
    if (inStroke && strokeRemembered) return;
    // Outside a stroke this stays false, so each such change is remembered on its own.
    strokeRemembered = inStroke;
    history.push_back(Snapshot());
    // The oldest state is dropped once there are more than 64.
    if (static_cast<int>(history.size()) > UNDO_STEPS) history.erase(history.begin());
}

void PaintGrid::Changed() { ++version; }

bool PaintGrid::Paint(int x, int y) {
    if (!cells.InGrid(x, y) || cells.Has(x, y)) return false;
    Remember();
    cells.Set(x, y);
    Changed();
    return true;
}

bool PaintGrid::Erase(int x, int y) {
    if (!cells.Has(x, y)) return false;
    Remember();
    cells.cells[static_cast<std::size_t>(x + y * WIDTH)] = 0;
    // An eye must not outlive its cell, so it goes in the same undo step.
    std::erase(eyes, GridCell{x, y});
    Changed();
    return true;
}

bool PaintGrid::ToggleEye(int x, int y) {
    if (!cells.Has(x, y)) return false;
    Remember();
    const auto at = std::find(eyes.begin(), eyes.end(), GridCell{x, y});
    if (at != eyes.end()) {
        eyes.erase(at);
    } else {
        // Eyes are kept oldest first, so the front one makes room.
        if (static_cast<int>(eyes.size()) >= MAX_EYES) eyes.erase(eyes.begin());
        eyes.push_back({x, y});
    }
    Changed();
    return true;
}

void PaintGrid::SetColor(const std::string& colorName) {
    if (colorName == color) return;
    Remember();
    color = colorName;
    Changed();
}

void PaintGrid::Clear() {
    if (cells.Count() == 0) return;
    Remember();
    cells = tessera::generation::BoardCells(WIDTH, HEIGHT);
    eyes.clear();
    Changed();
}

bool PaintGrid::Undo() {
    if (history.empty()) return false;
    State last = std::move(history.back());
    history.pop_back();
    cells = std::move(last.cells);
    eyes = std::move(last.eyes);
    color = std::move(last.color);
    // Undo raises the version too; it never returns to an earlier number.
    Changed();
    return true;
}

void PaintGrid::Load(const tessera::generation::BoardTemplate& board) {
    // In the middle of the grid, as a child would have painted it.
    const int dx = std::max(0, (WIDTH - board.width) / 2), dy = std::max(0, (HEIGHT - board.height) / 2);
    cells = tessera::generation::BoardCells(WIDTH, HEIGHT);
    for (const auto& slot : board.slotDefs) cells.Set(slot.x + dx, slot.y + dy);
    eyes.clear();
    // The cells must be set first, since eyes on unpainted cells are left out.
    for (const GridCell& e : board.picture.eyes)
        if (cells.Has(e.x + dx, e.y + dy)) eyes.push_back({e.x + dx, e.y + dy});
    if (!board.picture.color.empty()) color = board.picture.color;
    history.clear();
    Changed();
}

}  // namespace menus
