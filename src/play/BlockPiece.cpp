/*
 * Carries a puzzle piece through its life in the hand: OnSelect lifts it and frees its cells,
 * OnMove drags it, and OnDeselect either turns it or releases it through PutDown. PutDown asks the
 * board whether the piece fits; if so it takes the cells and slides into place, otherwise it stays
 * where it was dropped. Turns and slides are tweens, so part of the state changes at once and the
 * rest in their completion callbacks. The pick-up delay and the highest drawing order are shared
 * by the pieces.
 */
#include "play/BlockPiece.h"

#include <cmath>
#include <limits>

#include "core/Constants.h"
#include "engine/Collider2D.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "generation/BlockId.h"
#include "generation/BlockShape.h"
#include "play/Board.h"
#include "play/BlockClue.h"
#include "play/BlockCluePooler.h"
#include "play/BlockTable.h"

namespace play {

// The angle falls as the index rises: 0 gives 0, 1 gives 270, 2 gives 180 and 3 gives 90 degrees.
float BlockPiece::GetAngle(int index) {
    const int degrees = 360 - 90 * index;
    return degrees == 360 ? 0.0f : static_cast<float>(degrees);
}

// An odd index lays the box on its side: at 80 pixels a cell, a shape 3 by 2 cells is 240 by 160
// at index 0 and 160 by 240 at index 1.
engine::Vec2i BlockPiece::GetBlockSizePixels(int id, int index) {
    if (!tessera::generation::IsValidBlockId(id)) return {0, 0};
    // Grid 0 for even turns, swapped for odd ones: the same for every orientation.
    const auto cells = tessera::generation::BlockShape::SizeInCells(id, 0);
    const int w = cells.x * core::Constants::BLOCK_SIZE_PIXELS;
    const int h = cells.y * core::Constants::BLOCK_SIZE_PIXELS;
    return (index % 2 == 0) ? engine::Vec2i{w, h} : engine::Vec2i{h, w};
}

engine::Vec2 BlockPiece::Size() const {
    const engine::Vec2i px = GetBlockSizePixels(blockId, angleIndex);
    return {static_cast<float>(px.x) / core::Constants::PIXELS_PER_UNIT,
            static_cast<float>(px.y) / core::Constants::PIXELS_PER_UNIT};
}

// The caller must have placed and turned the transform already, because the clamping and the
// shadow offset start from it. The table must have its board by now, since the board pointer is
// fetched once and kept.
void BlockPiece::Initialize(BlockTable* t, bool rotatablePiece, int index, bool showBlockShadow) {
    table = t;
    board = t ? t->GetBoard() : nullptr;
    rotatable = rotatablePiece;
    angleIndex = index;
    occupiedSlots = core::Array<Slot*>(static_cast<int>(pieces.size()));
    // Clamping needs the table and the angle index set above: Size() swaps width and height by
    // that index.
    GetTransform().SetPosition(GetClampedPosition(GetTransform().Position()));
    if (shadowRenderer) {
        shadowRenderer->GetGameObject()->SetActive(showBlockShadow);
        if (showBlockShadow) {
            if (t) shadowRenderer->color = t->shadowColor;
            UpdateShadowPosition();
        }
    }
}

void BlockPiece::SetSortingOrder(int order) {
    sortingOrder = order;
    if (renderer) renderer->sortingOrder = order;
}

// Pairs two descriptions of the same cells by position in their lists: world centres from the
// transform, grid offsets from the shape of the current index. The shorter list and MAX_CELLS cap
// the count, so neither list nor the fixed arrays are overrun.
PieceCells BlockPiece::Cells() const {
    PieceCells cells;
    const auto& points = shape[static_cast<size_t>(angleIndex)];
    cells.count = static_cast<int>(std::min({pieces.size(), points.size(), size_t{PieceCells::MAX_CELLS}}));
    const engine::Transform& t = GetTransform();
    for (int i = 0; i < cells.count; ++i) {
        cells.world[static_cast<size_t>(i)] = t.TransformPoint(pieces[static_cast<size_t>(i)]);
        cells.points[static_cast<size_t>(i)] = points[static_cast<size_t>(i)];
    }
    return cells;
}

float BlockPiece::DistanceTo(engine::Vec2 world) const {
    // In the piece's own coordinates its cells are squares of one cell size,
    // also halfway through a turn.
    const engine::Transform& t = GetTransform();
    const engine::Vec2 local = t.InverseTransformPoint(world);
    const float half = core::Constants::BLOCK_SIZE / 2;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Vec2 centre : pieces) {
        // How far the point lies beyond the square's edge on each axis, zero when within it. A
        // point one and a half cells right of a centre and level with it gives one cell; a point
        // inside gives 0 on both axes.
        const engine::Vec2 outside{std::max(std::abs(local.x - centre.x) - half, 0.0f),
                                   std::max(std::abs(local.y - centre.y) - half, 0.0f)};
        nearest = std::min(nearest, outside.Magnitude());
    }
    // Back from the piece's own units to world units. Using the x scale alone relies on the piece
    // being scaled evenly. A piece with no cells leaves the largest float here, so it loses to a
    // nearer piece.
    return nearest * std::abs(t.LossyScale().x);
}

// Folds turns that look alike onto one index for the clue. With MaxAngleIndex 1, index 3 becomes 1
// and index 2 becomes 0; with 0 every turn becomes 0.
int BlockPiece::ClampedAngleIndex() const {
    if (MaxAngleIndex == 0) return 0;
    if (MaxAngleIndex == 1) return angleIndex % 2;
    return angleIndex;
}

// Advances the stored index as well as returning the angle, so one call is one quarter turn. From
// index 3 it wraps to 0 and returns 0 degrees.
float BlockPiece::GetNextAngle() {
    angleIndex = (angleIndex + 1) % 4;
    return GetAngle(angleIndex);
}

bool BlockPiece::BoardShowsClue() const { return board && board->ShowClue(); }

void BlockPiece::ShowClue(bool visible) {
    if (!clue) return;
    engine::GameObject* go = clue->GetGameObject();
    if (go->ActiveSelf() != visible) go->SetActive(visible);
}

engine::Vec3 BlockPiece::GetClampedPosition(engine::Vec3 position) const {
    if (!table) return position;
    return ClampToTable(position, table->Bounds(), Size(), table->IsHeadUpDisplayActive(),
                        !table->IsPauseWithBackButton());
}

// Lifts the piece. The grip offset is taken before anything moves, so the piece does not jump to
// the finger on the first OnMove.
void BlockPiece::OnSelect(int finger, engine::Vec3 touchPosition) {
    // The delay counts from the last release of any piece, not just this one. An ignored touch
    // leaves the selection as it was.
    if (engine::Time::Now() <= lastPutDown + pickUpRate) return;
    engine::Transform& t = GetTransform();
    offset = t.Position() - touchPosition;
    if (BoardShowsClue())
        if (BlockCluePooler* pool = BlockCluePooler::Instance())
            clue = pool->Dequeue(blockId, t.Position(), ClampedAngleIndex());
    engine::Vec3 p = t.Position();
    t.SetPosition({p.x, p.y, 0});
    // The list goes with the cells: a second pick-up must not free cells another piece took since.
    for (Slot* slot : occupiedSlots) slot->SetOccupied(false);
    occupiedSlots.Clear();
    if (root) engine::Tweens::Scale(root, {1.1f, 1.1f, 1}, 0.1f);
    selected = true;
    touchId = finger;
    // Raising the shared maximum first puts this piece above those drawn so far. The step of 2
    // leaves a free order just below it for its shadow.
    LastSortingOrder += sortingOrderIncrement;
    SetSortingOrder(LastSortingOrder);
    if (SortingOrder() > core::Constants::MAX_SORTING_ORDER && table) table->FixExceededSortingOrders();
    if (shadowRenderer) {
        // The order is read again rather than taken from LastSortingOrder, because the table may
        // have renumbered the pieces just above.
        shadowRenderer->sortingOrder = SortingOrder() - 1;
        shadowRenderer->sortingLayer = engine::SortingLayer::Default;
    }
    OnPickUpEvent.Invoke(&t);
}

void BlockPiece::OnMove(engine::Vec2 world) {
    if (!Selected()) return;
    MoveInHand({world.x + offset.x, world.y + offset.y, 0});
}

// Takes the piece's own position, without the grip offset that OnMove adds. The null slot list
// makes this a trial: it asks where the piece would land and moves the clue there, without
// recording cells.
void BlockPiece::MoveInHand(engine::Vec3 world) {
    if (!Selected()) return;
    GetTransform().SetPosition({world.x, world.y, 0});
    // During a turn the index is already the new one while the transform is still between angles,
    // so Cells() would mix the two; the clue waits for the turn to end.
    if (!BoardShowsClue() || rotating) return;
    engine::Vec2 distance;
    const bool canLand = board->CanPutDownPiece(*this, distance, false, nullptr);
    if (canLand && clue) {
        const engine::Vec3 p = GetTransform().Position();
        clue->GetTransform().SetPosition({p.x + distance.x, p.y + distance.y, 0});
    }
    ShowClue(canLand);
}

// Turns the piece while it stays selected, unlike a tap release, which puts it down after the
// turn. A second call during the turn is ignored, so the index and the drawn angle end together.
void BlockPiece::TurnInHand() {
    if (!Selected() || !rotatable || rotating) return;
    rotatePieceAudio.Play();
    rotating = true;
    if (BoardShowsClue()) ShowClue(false);
    engine::Tweens::Rotate(GetGameObject(), GetNextAngle(), 0.2f)
        .OnUpdate([this](float) { UpdateShadowPosition(); })
        .OnComplete([this] {
            rotating = false;
            UpdateShadowPosition();
            MoveInHand(GetTransform().Position());  // the clue for the new angle
        });
}

// A tap on a rotatable piece puts it down when the turn completes, and it stays selected until
// then; otherwise PutDown runs at once. The pick-up delay starts at the release itself, before the
// turn or slide has finished.
void BlockPiece::OnDeselect(bool isTap) {
    if (!Selected()) return;
    if (rotatable && isTap) {
        rotatePieceAudio.Play();
        rotating = true;
        engine::Tweens::Rotate(GetGameObject(), GetNextAngle(), 0.2f)
            .OnUpdate([this](float) { UpdateShadowPosition(); })
            .OnComplete([this] {
                PutDown(true);
                UpdateShadowPosition();
                rotating = false;
            });
        if (BoardShowsClue()) ShowClue(false);
    } else {
        PutDown(false);
    }
    if (root) engine::Tweens::Scale(root, {1, 1, 1}, 0.1f);
    lastPutDown = engine::Time::Now();
}

void BlockPiece::PutDown(bool rotated) {
    engine::Transform& t = GetTransform();
    t.SetPosition(GetClampedPosition(t.Position()));
    engine::Vec2 distance;
    if (board && board->CanPutDownPiece(*this, distance, false, &occupiedSlots)) {
        // The cells are marked before the slide starts, so they already count as taken while the
        // piece is on its way.
        for (Slot* slot : occupiedSlots) slot->SetOccupied(true);
        const engine::Vec3 p = t.Position();
        const engine::Vec3 target{p.x + distance.x, p.y + distance.y, 0};
        // Duration is distance over speed, so slides look equally fast: 0.4 units at 20 units per
        // second take 0.02 s. The callback sets the target again so the piece rests exactly on it.
        engine::Tweens::Move(GetGameObject(), target, distance.Magnitude() / SNAP_SPEED).OnComplete([this, target] {
            GetTransform().SetPosition(target);
            putDownInPlaceAudio.Play();
            if (BoardShowsClue()) ShowClue(false);
            // Listeners hear of a settled piece while it is still selected and before its order
            // drops to 0. On the path without a landing, the selection is cleared first.
            OnPutDownEvent.Invoke(true);
            SetSortingOrder(0);
            if (shadowRenderer) {
                shadowRenderer->sortingOrder = 3;
                shadowRenderer->sortingLayer = engine::SortingLayer::Background;
            }
            SetSelected(false);
        });
        return;
    }
    if (!rotated) putDownAudio.Play();
    // A piece lying off the board holds no cells, so its next pick-up has nothing to free.
    occupiedSlots.Clear();
    if (BoardShowsClue()) ShowClue(false);
    SetSelected(false);
    OnPutDownEvent.Invoke(false);
    if (shadowRenderer) {
        shadowRenderer->sortingOrder = -1;
        shadowRenderer->sortingLayer = engine::SortingLayer::Default;
    }
}

void BlockPiece::UpdateShadowPosition(float /*time*/) {
    if (!shadowRenderer || !table) return;
    // Undoes the piece's rotation in its local coordinates, so the shadow keeps falling the same
    // way in the world at every angle. This is why the turn tweens call it on each update.
    const engine::Vec2 local = engine::Rotate(table->shadowOffset, -GetTransform().Rotation());
    shadowRenderer->GetTransform().SetLocalPosition({local.x, local.y, 0});
}

// A piece has one collider per cell, so the loop goes through its components instead of stopping
// at the first match.
void BlockPiece::SetTouchable(bool touchable) {
    engine::GameObject* go = GetGameObject();
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<engine::Collider2D*>(go->ComponentAt(i))) collider->SetEnabled(touchable);
}

bool BlockPiece::Touchable() const {
    const engine::GameObject* go = GetGameObject();
    if (!go->ActiveInHierarchy()) return false;
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<const engine::Collider2D*>(go->ComponentAt(i)); collider && collider->IsActiveAndEnabled())
            return true;
    return false;
}

}  // namespace play
