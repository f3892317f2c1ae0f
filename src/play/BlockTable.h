#pragma once
// The table of this game: loads the level's board template, builds the board
// and holds the level's pieces and hidden hints.
#include <string>
#include <vector>

#include "generation/BoardTemplate.h"

#include "play/Table.h"

namespace play {

class BlockBoard;
class BlockHint;
class BlockPiece;

// The resting place on the table of a piece released at position: inside the
// bounds minus the paddings and out of the screen corners that the coins and
// hint panels (hud) and the pause button (when pauseButton is shown) take.
engine::Vec3 ClampToTable(engine::Vec3 position, engine::Vec2 bounds, engine::Vec2 pieceSize, bool hud,
                          bool pauseButton);

class BlockTable : public Table {
public:
    static constexpr float TOP_RIGHT_AREA_SIZE = 1.2f;
    static constexpr float BOTTOM_RIGHT_AREA_SIZE = 2;
    static constexpr float TOP_LEFT_AREA_SIZE = 1.2f;

    std::vector<BlockPiece*> Blocks;
    std::vector<BlockHint*> Hints;
    std::string slotTemplate;    // template path of a cell
    std::string boardTemplate;   // template path of the board object

    void Awake() override;
    // Bounds, then the board of the current level. Board stays empty when its
    // template is missing or unreadable; LoadError says why.
    engine::Routine Initialize() override;
    void CoverSlotsWithHint(const BlockHint& hint);
    bool IsCoveredWithHints() const;
    BlockBoard* GetBlockBoard() const;
    const std::string& LoadError() const { return loadError; }
    // Wall-clock seconds spent reading the template and building the board.
    double BuildSeconds() const { return buildSeconds; }

private:
    void BuildBoard(const tessera::generation::BoardTemplate& read, const std::string& name);

    std::string loadError;
    double buildSeconds = 0;
};

}  // namespace play
