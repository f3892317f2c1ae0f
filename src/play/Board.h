#pragma once
// The picture the player covers, built from a board template: a grid of at
// most 15 x 12 cells, each a Slot (or nothing where the picture has no cell),
// the free rectangles of the table around it, whether dragged pieces show a
// clue, and the put-down rule that decides where a released piece lands.
#include <array>
#include <string>
#include <vector>

#include "core/Array.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "generation/BoardTemplate.h"
#include "play/Slot.h"

namespace play {

class BlockPiece;

// What the put-down rule needs of a piece: the world centre of each cell and
// its grid offset at the piece's current angle, in the same order.
struct PieceCells {
    static constexpr int MAX_CELLS = 5;
    int count = 0;
    std::array<engine::Vec2, MAX_CELLS> world{};
    std::array<engine::Vec2i, MAX_CELLS> points{};
};

class Board : public engine::Component {
public:
    static constexpr int MAX_WIDTH = 15;
    static constexpr int MAX_HEIGHT = 12;

    // Raised when a piece settled and every cell is covered.
    static inline engine::Event<> OnGameCompleted;

    int width = 10;
    int height = 10;
    std::vector<tessera::generation::PlaceDefinition> places;
    std::vector<tessera::generation::SlotDefinition> slotDefs;
    tessera::generation::BoardPicture picture;  // title, kind and colour of the picture

    // Takes width, height, cells and places from a template read from disk.
    void Configure(const tessera::generation::BoardTemplate& board);
    // Builds the slots from slotTemplate (a template path), centred on the
    // world origin whatever the board object's own position.
    void Initialize(const std::string& slotTemplate);
    bool ShowClue() const { return showClue; }

    void OnEnable() override;
    void OnDisable() override;

    float SnapDistance() const { return snapDistance; }
    const std::vector<Slot*>& Slots() const { return slots; }

    // None outside the grid and where the picture has no cell.
    Slot* GetSlot(int col, int row) const;
    // The free slot nearest to position; the lowest index wins a tie.
    Slot* FindClosestValidSlot(engine::Vec2 position) const;

    // Where the piece would land if released now. On true, distance moves it
    // onto its cells and occupiedSlots (when given) holds them in cell order;
    // on false distance is zero and occupiedSlots empty. rotated has no effect.
    bool CanPutDownPiece(const PieceCells& piece, engine::Vec2& distance, bool rotated,
                         core::Array<Slot*>* occupiedSlots) const;
    bool CanPutDownPiece(const BlockPiece& piece, engine::Vec2& distance, bool rotated,
                         core::Array<Slot*>* occupiedSlots) const;

    // Announces completion when check is set and every cell is occupied.
    void CheckBoard(bool check);
    bool IsCoveredWithHints() const;

private:
    std::vector<Slot*> slots;  // width * height entries, index col + row * width
    bool showClue = true;

    bool FindClosestNeighbour(const PieceCells& piece, engine::Vec2i slotPosition, engine::Vec2i subPiecePoint,
                              engine::Vec2 subPiecePosition, core::Array<Slot*>* occupiedSlots,
                              engine::Vec2& distance) const;
    // The free cells around (x, y), nearest to subPiecePosition first; at most 8.
    int GetSortedSlotNeighbours(int x, int y, engine::Vec2 subPiecePosition, int ring,
                                std::array<Slot*, 8>& out) const;

    const float snapDistance = 1.0f;
};

}  // namespace play
