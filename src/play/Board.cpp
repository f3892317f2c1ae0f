/*
 * Holds the grid of slots and decides where a released piece lands. Configure copies the
 * template's data, and Initialize then turns the cell definitions into slots centred on the
 * origin. The put-down rule picks the piece cell that lies nearest to a free slot as anchor,
 * checks the whole piece from there, and tries the slots around the anchor when that does not fit.
 * It reports the landing without occupying anything. While enabled, the board listens for settled
 * pieces and announces completion once no slot is free.
 */
#include "play/Board.h"

#include <algorithm>
#include <limits>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "play/BlockPiece.h"

namespace play {

// Both coordinates are checked before the index is formed: with width 10, column -1 of row 1 would
// otherwise give index 9, the last cell of row 0. The check against the array size covers a board
// whose slots are not built yet.
Slot* Board::GetSlot(int col, int row) const {
    if (col < 0 || col >= width || row < 0 || row >= height) return nullptr;
    const size_t index = static_cast<size_t>(col + row * width);
    return index < slots.size() ? slots[index] : nullptr;
}

// Squared distances order the same way as real ones and save the root. Returns null when every
// slot is taken.
Slot* Board::FindClosestValidSlot(engine::Vec2 position) const {
    Slot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Slot* slot : slots) {
        if (!slot || slot->Occupied()) continue;
        const float d = (slot->Position() - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = slot;
        }
    }
    return best;
}

bool Board::CanPutDownPiece(const BlockPiece& piece, engine::Vec2& distance, bool rotated,
                            core::Array<Slot*>* occupiedSlots) const {
    return CanPutDownPiece(piece.Cells(), distance, rotated, occupiedSlots);
}

// Works in two passes: the first finds the anchor cell and the offset that brings it onto its
// slot, the second checks that all cells fit with that same offset. The piece moves as a whole, so
// one offset serves every cell.
bool Board::CanPutDownPiece(const PieceCells& piece, engine::Vec2& distance, bool /*rotated*/,
                            core::Array<Slot*>* occupiedSlots) const {
    distance = {0, 0};
    // Callers may reuse the array, so results of an earlier query are dropped before any return.
    if (occupiedSlots) occupiedSlots->Clear();
    float best = std::numeric_limits<float>::max();
    int anchorIndex = 0;
    Slot* anchorSlot = nullptr;
    const float limit = snapDistance * snapDistance;
    for (int i = 0; i < piece.count; ++i) {
        Slot* s = FindClosestValidSlot(piece.world[static_cast<size_t>(i)]);
        // No free cell at all (the board is full): nothing can land.
        if (!s) return false;
        const engine::Vec2 d = s->Position() - piece.world[static_cast<size_t>(i)];
        // Keeps the smallest offset seen so far; on a tie the earlier cell stays the anchor.
        if (d.SqrMagnitude() < best) {
            best = d.SqrMagnitude();
            distance = d;
            anchorIndex = i;
            anchorSlot = s;
        }
        // The smallest offset can only shrink from cell to cell, so this test is decided at cell
        // 0, which needs a free slot within snapDistance.
        if (distance.SqrMagnitude() > limit) {
            distance = {0, 0};
            return false;
        }
    }
    const engine::Vec2i a = piece.points[static_cast<size_t>(anchorIndex)];
    for (int j = 0; j < piece.count; ++j) {
        const engine::Vec2i p = piece.points[static_cast<size_t>(j)];
        // Grid offsets are taken relative to the anchor: with the anchor slot at (4, 3), its cell
        // at offset (1, 0) and another at (0, 0), the other cell needs slot (3, 3).
        Slot* target = GetSlot(anchorSlot->gridPosition.x + p.x - a.x, anchorSlot->gridPosition.y + p.y - a.y);
        if (!target || target->Occupied()) {
            // The slots gathered so far belong to the failed attempt and must not mix with those
            // of the neighbour search.
            if (occupiedSlots) occupiedSlots->Clear();
            return FindClosestNeighbour(piece, anchorSlot->gridPosition, a, piece.world[static_cast<size_t>(anchorIndex)],
                                        occupiedSlots, distance);
        }
        if (occupiedSlots) occupiedSlots->Add(target);
    }
    return true;
}

// Second chance for a piece whose nearest position is blocked or sticks out. Each free slot around
// the anchor slot is tried as the anchor cell's new place, nearest first, and the first one within
// snapDistance where the whole piece fits wins.
bool Board::FindClosestNeighbour(const PieceCells& piece, engine::Vec2i slotPosition, engine::Vec2i subPiecePoint,
                                 engine::Vec2 subPiecePosition, core::Array<Slot*>* occupiedSlots,
                                 engine::Vec2& distance) const {
    if (occupiedSlots) occupiedSlots->Clear();
    std::array<Slot*, 8> candidates{};
    const int count = GetSortedSlotNeighbours(slotPosition.x, slotPosition.y, subPiecePosition, 1, candidates);
    const float limit = snapDistance * snapDistance;
    for (int c = 0; c < count; ++c) {
        const Slot* n = candidates[static_cast<size_t>(c)];
        // Written before the fit is known; it stands if this candidate wins and is reset to zero
        // after the loop if none does.
        distance = n->Position() - subPiecePosition;
        bool fits = distance.SqrMagnitude() <= limit;
        for (int j = 0; fits && j < piece.count; ++j) {
            const engine::Vec2i p = piece.points[static_cast<size_t>(j)];
            Slot* target = GetSlot(n->gridPosition.x + p.x - subPiecePoint.x, n->gridPosition.y + p.y - subPiecePoint.y);
            if (!target || target->Occupied())
                fits = false;
            else if (occupiedSlots)
                occupiedSlots->Add(target);
        }
        if (fits) return true;
        // A candidate can fail after some of its cells were added, so the next one starts with an
        // empty list.
        if (occupiedSlots) occupiedSlots->Clear();
    }
    distance = {0, 0};
    return false;
}

int Board::GetSortedSlotNeighbours(int x, int y, engine::Vec2 subPiecePosition, int ring,
                                   std::array<Slot*, 8>& out) const {
    int count = 0;
    for (int row = y - ring; row <= y + ring; ++row)
        for (int col = x - ring; col <= x + ring; ++col) {
            if (col == x && row == y) continue;
            Slot* slot = GetSlot(col, row);
            // Ring 1 has at most 8 neighbours and always fits; a wider ring, such as 2 with 24
            // cells, would be cut off at the array's size.
            if (!slot || slot->Occupied() || count >= static_cast<int>(out.size())) continue;
            // The sort key is stored in the slot itself, so each query overwrites the one before,
            // even though this method is const.
            slot->SetSqrMagnitude((slot->Position() - subPiecePosition).SqrMagnitude());
            out[static_cast<size_t>(count++)] = slot;
        }
    // Stable, so equally near cells keep the scan order.
    std::stable_sort(out.begin(), out.begin() + count, Slot::Less);
    return count;
}

// Null entries are places without a cell and do not hold completion back. The first free slot ends
// the search.
void Board::CheckBoard(bool check) {
    if (!check) return;
    for (const Slot* slot : slots)
        if (slot && !slot->Occupied()) return;
    OnGameCompleted.Invoke();
}

bool Board::IsCoveredWithHints() const {
    for (const Slot* slot : slots)
        if (slot && !slot->CoveredWithHint()) return false;
    return true;
}

// Only copies data; the slots themselves do not change until Initialize runs.
void Board::Configure(const tessera::generation::BoardTemplate& board) {
    width = board.width;
    height = board.height;
    slotDefs = board.slotDefs;
    places = board.places;
    picture = board.picture;
}

void Board::Initialize(const std::string& slotTemplate) {
    constexpr float cell = core::Constants::BLOCK_SIZE;
    // Half the distance between the first and last cell centres: a width of 10 puts column 0 at
    // -4.5 cells and column 9 at +4.5.
    const engine::Vec2 c{cell * static_cast<float>(width - 1) / 2, cell * static_cast<float>(height - 1) / 2};
    slots.assign(static_cast<size_t>(width * height), nullptr);
    for (size_t i = 0; i < slotDefs.size(); ++i) {
        const auto& def = slotDefs[i];
        // A definition off the grid has no place in the slot array.
        if (def.x < 0 || def.x >= width || def.y < 0 || def.y >= height) continue;
        Slot* slot = engine::Templates::Instantiate<Slot>(slotTemplate, GetGameObject());
        if (!slot) continue;
        // The id is the position in slotDefs, not the index in slots, and the two differ wherever
        // the picture has gaps.
        slot->id = static_cast<int>(i);
        slot->SetOccupied(false);
        slot->gridPosition = {def.x, def.y};
        slot->GetTransform().SetPosition({cell * static_cast<float>(def.x) - c.x, cell * static_cast<float>(def.y) - c.y, 0});
        slots[static_cast<size_t>(def.x + def.y * width)] = slot;
    }
    showClue = engine::Prefs::GetInt(core::PlayerPreferences::SHOW_BLOCK_CLUE, core::Constants::SHOW_BLOCK_CLUE_DEFAULT) > 0;
}

// The put-down event is static and can outlast this board, so the callback, which holds this, has
// to be removed under the same key in OnDisable.
void Board::OnEnable() {
    BlockPiece::OnPutDownEvent.Subscribe([this](bool check) { CheckBoard(check); }, this);
}

void Board::OnDisable() { BlockPiece::OnPutDownEvent.Unsubscribe(this); }

}  // namespace play
