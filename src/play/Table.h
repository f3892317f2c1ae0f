#pragma once
// The whole visible play area: the board in the middle, the pieces around
// it. Knows the bounds that pieces must stay inside and keeps the pieces'
// shared drawing order within range.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace play {

class BlockGame;
class Board;
class Piece;

class Table : public engine::Component {
public:
    static constexpr float PADDING_LEFT = 0.8f;
    static constexpr float PADDING_RIGHT = 0.8f;
    static constexpr float PADDING_TOP = 0.5f;
    static constexpr float PADDING_BOTTOM = 0.2f;
    static constexpr int SORTING_ORDER_EXCEED_GAP = 10000;

    static inline engine::Event<engine::Vec2> OnBoundsChanged;

    engine::Vec2 shadowOffset{0.05f, -0.05f};
    engine::Color shadowColor{1, 1, 1, 0.4f};
    BlockGame* game = nullptr;
    std::vector<Piece*> PieceList;

    engine::Vec2 Bounds() const { return bounds; }
    Board* GetBoard() const { return board; }

    virtual engine::Routine Initialize() = 0;
    virtual void FixExceededSortingOrders();
    void CalculateBounds();

    // What the pieces' clamping asks of the level (shown when there is no level).
    bool IsHeadUpDisplayActive() const;
    bool IsPauseWithBackButton() const;

protected:
    engine::Vec2 bounds;
    Board* board = nullptr;
};

}  // namespace play
