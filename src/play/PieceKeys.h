#pragma once
// The level by keys or a game controller, for children who cannot drag: a
// clearly marked focus on one piece, Tab (or the arrows) to move it between
// pieces, Enter (A) to lift the piece and to put it down, the arrows (the
// stick or the d-pad) to move a lifted piece a cell at a time, R (X or Y) to
// turn it where the mode allows. It snaps when put down exactly as when
// dropped. With only Tab and Enter, Tab moves a lifted piece over the board
// cell by cell in reading order, and in the turning modes turns it after the
// last cell. An unplugged controller puts a lifted piece back.
#include "core/BaseComponent.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"

namespace play {

class BlockGame;
class BlockPiece;

class PieceKeys : public core::BaseComponent {
public:
    static constexpr float CELL = 0.8f;  // world units between cell centres

    BlockGame* game = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    BlockPiece* Focused() const { return focused; }
    BlockPiece* Lifted() const { return lifted; }
    // The marker round the focused piece (hidden while there is none).
    engine::SpriteRenderer* Marker() const { return marker; }

private:
    bool Playing() const;
    void FocusNext(int step);
    void FocusToward(engine::Vec2 direction);
    void Lift();
    void PutDown();
    void PutBack();
    void MoveLifted(engine::Vec2 cells);
    // The centre of the board's cell nearest to a world point, on the board or
    // off it (the board's rows and columns go on over the table).
    engine::Vec2 OntoCells(engine::Vec2 point) const;
    void StepOverBoard();
    void ShowMarker();

    BlockPiece* focused = nullptr;
    BlockPiece* lifted = nullptr;
    engine::Vec3 liftedFrom;
    engine::SpriteRenderer* marker = nullptr;
    engine::Vec2 markerSize;
    bool turning = false;  // the lifted piece was turning last frame
    bool screenHasKeys = false;  // Tab went on from the pieces to the screen's buttons
};

}  // namespace play
