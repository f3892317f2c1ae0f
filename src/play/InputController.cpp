#include "play/InputController.h"

#include <limits>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/UIEvents.h"
#include "play/BlockGame.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/BlockPiece.h"
#include "play/Board.h"

namespace play {

void InputController::Awake() {
    BaseComponent::Awake();
    // May find no camera yet; ToWorld and TrySelect look again when they need one.
    mainCamera = engine::Camera::Main();
}

void InputController::Start() {
    LastActivTime = engine::Time::Now();
    tapToPickUp = engine::Prefs::GetInt(core::PlayerPreferences::TAP_TO_PICK_UP, core::Constants::TAP_TO_PICK_UP_DEFAULT) > 0;
}

void InputController::OnEnable() {
    // The events are static and outlive this component. Passing `this` as the owner lets OnDisable
    // remove the handlers, which would otherwise be called on a dead object.
    Board::OnGameCompleted.Subscribe([this] { DisableBlockColliders(); }, this);
    BlockGame::OnGameFailed.Subscribe([this] { DisableBlockColliders(); }, this);
    BlockGame::OnPaused.Subscribe([this] { Deselect(); }, this);
}

void InputController::OnDisable() {
    Board::OnGameCompleted.Unsubscribe(this);
    BlockGame::OnGameFailed.Unsubscribe(this);
    BlockGame::OnPaused.Unsubscribe(this);
}

void InputController::OnUpdate() {
    const float now = engine::Time::Now();
    // Every finger in the order it went down: the first that picks something
    // holds it, and from then on only that finger is followed.
    for (int i = 0; i < engine::Input::TouchCount(); ++i) HandleTouch(engine::Input::GetTouch(i), now);
    if (engine::Vec2 hover; lifted && engine::Input::Hovered(hover)) FollowPointer(hover);
}

void InputController::FollowPointer(engine::Vec2 screen) {
    if (selected) selected->OnMove(ToWorld(screen));
}

// A touch while a piece is lifted: any finger moves it; a tap puts it down or turns it.
bool InputController::HandleLifted(const engine::Touch& touch) {
    if (!lifted) return false;
    // A press on a button (the pause button, a hint) is the UI's, not a put-down.
    if (touch.pressedOnUi) return true;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Moved: FollowPointer(touch.position); return true;
        case engine::TouchPhase::Ended: {
            if (!selected) return true;
            auto* piece = dynamic_cast<BlockPiece*>(selected);
            const engine::Vec2 at = ToWorld(touch.position);
            if (piece && piece->Rotatable() &&
                (at - liftedAt).SqrMagnitude() <= TAP_DISTANCE_THRESHOLD * TAP_DISTANCE_THRESHOLD) {
                piece->TurnInHand();
                liftedAt = at;
                return true;
            }
            lifted = false;
            core::ISelectable* released = selected;
            selected = nullptr;
            released->OnDeselect(false);
            return true;
        }
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: return true;
    }
    return true;
}

void InputController::HandleTouch(const engine::Touch& touch, float now) {
    if (HandleLifted(touch)) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!selected || !IsPiece(selected)) {
                TrySelect(touch);
                // It may have moved on since it landed, in the same frame.
                if (selected && selectedFinger == touch.fingerId && !(touch.position == touch.pressPosition))
                    selected->OnMove(ToWorld(touch.position));
            }
            break;
        case engine::TouchPhase::Moved:
            if (selected && touch.fingerId == selectedFinger) selected->OnMove(ToWorld(touch.position));
            break;
        case engine::TouchPhase::Ended:
            // The finger we selected with, not the object's TouchId: an object that
            // declined the pick-up never took the finger, and would stay held for good.
            if (selected && touch.fingerId == selectedFinger && tapToPickUp && IsTap(touch, now) &&
                IsPiece(selected) && selected->Selected()) {
                // Lifted: it stays held, with no finger, until the next tap.
                lifted = true;
                liftedAt = ToWorld(touch.position);
                break;
            }
            if (selected && touch.fingerId == selectedFinger) {
                const bool isTap = IsTap(touch, now);
                core::ISelectable* released = selected;
                selected = nullptr;
                released->OnDeselect(isTap);
            }
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            // A cancelled finger keeps what it holds: its next touch moves or releases it.
            break;
    }
}

bool InputController::IsTap(const engine::Touch& touch, float now) {
    // The farthest the finger strayed, in world units: a quick drag out and
    // back, or one that ends still, is no tap.
    const engine::Vec2 strayed = ToWorld(touch.pressPosition + touch.farthest) - ToWorld(touch.pressPosition);
    return now - touch.pressTime < TAP_TIME_THRESHOLD &&
           strayed.SqrMagnitude() <= TAP_DISTANCE_THRESHOLD * TAP_DISTANCE_THRESHOLD &&
           touch.deltaPosition.SqrMagnitude() < 0.01f;
}

engine::Vec2 InputController::ToWorld(engine::Vec2 screen) {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    // Without a camera a fixed scale still gives usable distances, which is all the tap test
    // needs.
    if (!mainCamera) return screen / core::Constants::PIXELS_PER_UNIT;
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

void InputController::TrySelect(const engine::Touch& touch) {
    if (!game || game->GetGameState() == core::GameState::Preparing) return;
    if (touch.pressedOnUi) return;
    if (game->GetGameState() == core::GameState::Paused) {
        // The in-game screen applies its own conditions.
        game->gameUI->ResumeGame();
    }
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera) return;
    const engine::Vec2 world = ToWorld(touch.pressPosition);
    const int count = engine::Physics2D::OverlapPoint(world, hits, LayerMask);
    core::ISelectable* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        auto* candidate = dynamic_cast<core::ISelectable*>(hits[static_cast<size_t>(i)]);
        if (!candidate) candidate = hits[static_cast<size_t>(i)]->GetGameObject()->GetComponent<core::ISelectable>();
        // One held or still settling is passed over: what lies above it may be picked.
        if (!candidate || candidate->Selected()) continue;
        if (candidate->SortingOrder() > bestOrder) {
            bestOrder = candidate->SortingOrder();
            best = candidate;
        }
    }
    // A finger on the very edge between two pieces touches both, whichever
    // side rounding puts the point on: the one drawn on top is taken.
    if (game->table)
        for (BlockPiece* piece : game->table->Blocks) {
            if (!piece->Touchable() || piece->Selected() || piece->SortingOrder() <= bestOrder) continue;
            const float distance = piece->DistanceTo(world);
            if (distance > 0 && distance <= ON_EDGE) {
                bestOrder = piece->SortingOrder();
                best = piece;
            }
        }
    // A finger that landed on nothing at all may have just missed a piece.
    if (!best && count == 0) best = NearestPiece(world);
    if (!best) return;
    if (selected) {
        // Only a piece takes over from a hand resting on the picture (or a
        // balloon): those are touched, never dragged, and must block nothing.
        if (best == selected || !IsPiece(best)) return;
        Deselect();
    }
    selected = best;
    selectedFinger = touch.fingerId;
    LastActivTime = engine::Time::Now();
    best->OnSelect(touch.fingerId, {world.x, world.y, 0});
}

core::ISelectable* InputController::NearestPiece(engine::Vec2 world) const {
    if (!game || !game->table) return nullptr;
    BlockPiece* best = nullptr;
    float bestDistance = PICK_MARGIN;
    for (BlockPiece* piece : game->table->Blocks) {
        if (!piece->Touchable() || piece->Selected()) continue;
        const float distance = piece->DistanceTo(world);
        // Equally near: the one drawn on top, as under the finger.
        if (distance < bestDistance ||
            (best && distance == bestDistance && piece->SortingOrder() > best->SortingOrder())) {
            bestDistance = distance;
            best = piece;
        }
    }
    return best;
}

bool InputController::IsPiece(const core::ISelectable* object) { return dynamic_cast<const BlockPiece*>(object) != nullptr; }

void InputController::Deselect() {
    lifted = false;
    if (!selected) return;
    core::ISelectable* released = selected;
    selected = nullptr;
    released->OnDeselect(false);
}

void InputController::DisableBlockColliders() {
    if (lifted) Deselect();  // the level ended with a piece in the air: it comes down
    if (!game || !game->table) return;
    for (BlockPiece* piece : game->table->Blocks) piece->SetTouchable(false);
}

}  // namespace play
