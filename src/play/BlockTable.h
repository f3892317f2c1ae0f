#pragma once
// The whole visible play area: the board in the middle, the level's pieces
// and hidden hints around it. Builds the board from the level's description,
// knows the bounds that pieces must stay inside and keeps the pieces' shared
// drawing order within range.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace play {

class Board;
class BlockGame;
class BlockHint;
class BlockPiece;
struct LevelDescription;

// The resting place on the table of a piece released at position: inside the
// bounds minus the paddings and out of the screen corners that the coins and
// hint panels (hud) and the pause button (when pauseButton is shown) take.
engine::Vec3 ClampToTable(engine::Vec3 position, engine::Vec2 bounds, engine::Vec2 pieceSize, bool hud,
                          bool pauseButton);

class BlockTable : public engine::Component {
public:
    static constexpr float PADDING_LEFT = 0.8f;
    static constexpr float PADDING_RIGHT = 0.8f;
    static constexpr float PADDING_TOP = 0.5f;
    static constexpr float PADDING_BOTTOM = 0.2f;
    static constexpr int SORTING_ORDER_EXCEED_GAP = 10000;
    static constexpr float TOP_RIGHT_AREA_SIZE = 1.2f;
    static constexpr float BOTTOM_RIGHT_AREA_SIZE = 2;
    static constexpr float TOP_LEFT_AREA_SIZE = 1.2f;

    static inline engine::Event<engine::Vec2> OnBoundsChanged;

    engine::Vec2 shadowOffset{0.05f, -0.05f};
    engine::Color shadowColor{1, 1, 1, 0.4f};
    BlockGame* game = nullptr;
    std::vector<BlockPiece*> Blocks;  // the level's pieces, the one list of them
    std::vector<BlockHint*> Hints;
    std::string slotTemplate;    // template path of a cell
    std::string boardTemplate;   // template path of the board object

    void Awake() override;
    // Bounds, then the board of the level. The board stays empty when its
    // template cannot be made; error then says why.
    void Build(const LevelDescription& level, std::string& error);
    void CoverSlotsWithHint(const BlockHint& hint);
    bool IsCoveredWithHints() const;
    Board* GetBoard() const { return board; }
    engine::Vec2 Bounds() const { return bounds; }
    // Wall-clock seconds spent reading the template and building the board.
    double BuildSeconds() const { return buildSeconds; }

    void FixExceededSortingOrders();
    void CalculateBounds();

    // What the pieces' clamping asks of the level (shown when there is no level).
    bool IsHeadUpDisplayActive() const;
    bool IsPauseWithBackButton() const;

private:
    engine::Vec2 bounds;
    Board* board = nullptr;
    double buildSeconds = 0;
};

}  // namespace play
