#pragma once
// A tetromino or pentomino lying on the table: picked up by a finger,
// follows it, turns a quarter turn clockwise on a tap in the rotatable modes,
// and when released snaps onto the cells the board's put-down rule chooses,
// or stays on the table where it was dropped. The drawing order is shared by
// all pieces so that the piece in hand is on top.
#include <array>
#include <vector>

#include "core/Array.h"
#include "core/BaseComponent.h"
#include "core/ISelectable.h"
#include "engine/Event.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "play/Board.h"
#include "core/AudioData.h"

namespace play {

class Board;
class BlockClue;
class BlockTable;

class BlockPiece : public core::BaseComponent, public core::ISelectable {
public:
    // The highest drawing order handed out so far.
    static inline int LastSortingOrder = 0;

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

    int sortingOrderIncrement = 2;

    // The solution piece this one was made from (its hint), set by the generator.
    int solutionIndex = -1;

    void Initialize(BlockTable* table, bool rotatable, int angleIndex, bool showBlockShadow);
    void PutDown(bool rotated);

    // ISelectable
    int TouchId() const override { return touchId; }
    void SetTouchId(int id) override { touchId = id; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override;
    bool Selected() const override { return selected; }
    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
    void OnMove(engine::Vec2 worldPosition) override;
    void OnDeselect(bool isTap) override;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    BlockTable* GetTable() const { return table; }
    // The piece's touch areas, one per cell; the input switches them off at the end.
    void SetTouchable(bool touchable);
    bool Touchable() const;
    // While held without a finger (a tap lifted it, or a key): moved to a world
    // point, or turned a quarter turn, and still held.
    void MoveInHand(engine::Vec3 world);
    void TurnInHand();
    // Where a piece released at position may rest on the table.
    engine::Vec3 GetClampedPosition(engine::Vec3 position) const;
    // World distance from a point to the piece's cells; 0 on them.
    float DistanceTo(engine::Vec2 world) const;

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
    void SetSelected(bool value) { selected = value; }

    BlockTable* table = nullptr;
    int sortingOrder = 0;
    int touchId = 0;
    int id = 0;
    bool selected = false;

    Board* board = nullptr;
    core::Array<Slot*> occupiedSlots;
    engine::Vec3 offset;
    BlockClue* clue = nullptr;
    int angleIndex = 0;
    bool rotatable = false;
    bool rotating = false;
};

}  // namespace play
