#pragma once
// A tetromino or pentomino: follows the finger, turns a quarter turn clockwise
// on a tap in the rotatable modes, and when released snaps onto the cells the
// board's put-down rule chooses, or stays on the table where it was dropped.
#include <array>
#include <vector>

#include "core/Array.h"
#include "engine/Event.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "play/Board.h"
#include "play/Piece.h"
#include "core/AudioData.h"

namespace play {

class Board;
class BlockClue;

class BlockPiece : public Piece {
public:
    static constexpr float SNAP_SPEED = 20;    // world units per second
    static inline float pickUpRate = 0.05f;    // seconds after any release before the next pick-up
    // No release yet: far enough back that the pick-up rate never holds a
    // finger at a level's start, however soon its pieces lie on the table.
    static constexpr float NO_PUT_DOWN = -1e9f;
    static inline float lastPutDown = NO_PUT_DOWN;  // time of the last release of any piece

    // A piece was picked up (its transform, so listeners can follow it).
    static inline engine::Event<engine::Transform*> OnPickUpEvent;
    // A piece was released; true when it has just settled on the board.
    static inline engine::Event<bool> OnPutDownEvent;

    // Configured on the template.
    std::vector<engine::Vec2> pieces;                    // cell centres in the piece's own coordinates
    std::array<std::vector<engine::Vec2i>, 4> shape;     // grid offset of each cell per angle index
    int blockId = 0;
    int MaxAngleIndex = 3;
    engine::SpriteRenderer* renderer = nullptr;
    engine::GameObject* root = nullptr;                  // the visual part that grows while held
    engine::SpriteRenderer* shadowRenderer = nullptr;
    core::AudioData rotatePieceAudio, putDownInPlaceAudio, putDownAudio;

    // The solution piece this one was made from (its hint), set by the generator.
    int solutionIndex = -1;

    virtual void Initialize(BlockTable* table, bool rotatable, int angleIndex, bool showBlockShadow);
    virtual void PutDown(bool rotated);

    void SetSortingOrder(int order) override;
    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
    void OnMove(engine::Vec2 worldPosition) override;
    void OnDeselect(bool isTap) override;
    // While held without a finger (a tap lifted it, or a key): moved to a world
    // point, or turned a quarter turn, and still held.
    void MoveInHand(engine::Vec3 world);
    void TurnInHand();
    engine::Vec3 GetClampedPosition(engine::Vec3 position) const override;
    float DistanceTo(engine::Vec2 world) const override;

    int AngleIndex() const { return angleIndex; }
    bool Rotatable() const { return rotatable; }
    bool Rotating() const { return rotating; }
    const core::Array<Slot*>& OccupiedSlots() const { return occupiedSlots; }
    BlockClue* Clue() const { return clue; }

    // The world centres and grid offsets of the cells as the piece lies now.
    PieceCells Cells() const;
    float GetNextAngle();
    int ClampedAngleIndex() const;
    void UpdateShadowPosition(float time = 0);

    // Drawing angle of an angle index: 360 - 90k degrees, 360 taken as 0.
    static float GetAngle(int angleIndex);
    // Bounding box in pixels (80 per cell); (0, 0) for an unknown shape.
    static engine::Vec2i GetBlockSizePixels(int blockId, int angleIndex);
    // The bounding box at the current angle, in world units.
    engine::Vec2 Size() const;

private:
    void ShowClue(bool visible);
    bool BoardShowsClue() const;

    Board* board = nullptr;
    core::Array<Slot*> occupiedSlots;
    engine::Vec3 offset;
    BlockClue* clue = nullptr;
    int angleIndex = 0;
    bool rotatable = false;
    bool rotating = false;
};

}  // namespace play
