#include "play/InputController.h"

#include <limits>

#include "core/Constants.h"
#include "engine/Time.h"
#include "engine/ui/UIEvents.h"
#include "play/BlockGame.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/Board.h"
#include "play/Piece.h"

namespace play {

void InputController::Awake() {
    BaseComponent::Awake();
    mainCamera = engine::Camera::Main();
}

void InputController::Start() { LastActivTime = engine::Time::Now(); }

void InputController::OnEnable() {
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
}

void InputController::HandleTouch(const engine::Touch& touch, float now) {
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            FingerDown* finger = Finger(touch.fingerId);
            if (!finger) finger = &fingers.emplace_back();
            *finger = {touch.fingerId, now, ToWorld(touch.position), false};
            if (!selected || !IsPiece(selected)) TrySelect(touch.fingerId, touch.position);
            break;
        }
        case engine::TouchPhase::Moved:
            if (FingerDown* finger = Finger(touch.fingerId))
                finger->strayed = finger->strayed || (ToWorld(touch.position) - finger->world).SqrMagnitude() >
                                                         TAP_DISTANCE_THRESHOLD * TAP_DISTANCE_THRESHOLD;
            if (!selected)
                TrySelect(touch.fingerId, touch.position);
            else if (touch.fingerId == selectedFinger)
                selected->OnMove(touch.position);
            else if (!IsPiece(selected))
                TrySelect(touch.fingerId, touch.position);
            break;
        case engine::TouchPhase::Ended: {
            const FingerDown* finger = Finger(touch.fingerId);
            const bool isTap = finger && now - finger->time < TAP_TIME_THRESHOLD && !finger->strayed &&
                               (ToWorld(touch.position) - finger->world).SqrMagnitude() <=
                                   TAP_DISTANCE_THRESHOLD * TAP_DISTANCE_THRESHOLD &&
                               touch.deltaPosition.SqrMagnitude() < 0.01f;
            std::erase_if(fingers, [&](const FingerDown& f) { return f.fingerId == touch.fingerId; });
            // The finger we selected with, not the object's TouchId: an object that
            // declined the pick-up never took the finger, and would stay held for good.
            if (selected && touch.fingerId == selectedFinger) {
                core::ISelectable* released = selected;
                selected = nullptr;
                released->OnDeselect(isTap);
            }
            break;
        }
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            // A cancelled finger keeps what it holds: its next touch moves or releases it.
            break;
    }
}

InputController::FingerDown* InputController::Finger(int fingerId) {
    for (FingerDown& f : fingers)
        if (f.fingerId == fingerId) return &f;
    return nullptr;
}

engine::Vec2 InputController::ToWorld(engine::Vec2 screen) {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera) return screen / core::Constants::PIXELS_PER_UNIT;
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

void InputController::TrySelect(int fingerId, engine::Vec2 screen) {
    if (!game || game->GetGameState() == core::GameState::Preparing) return;
    if (engine::UI::IsPointerOverUI(screen)) return;
    if (game->GetGameState() == core::GameState::Paused) {
        // The in-game screen applies its own conditions.
        game->gameUI->ResumeGame();
    }
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera) return;
    const engine::Vec3 world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const int count = engine::Physics2D::OverlapPoint(world.xy(), hits, LayerMask);
    core::ISelectable* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        auto* candidate = dynamic_cast<core::ISelectable*>(hits[static_cast<size_t>(i)]);
        if (!candidate) candidate = hits[static_cast<size_t>(i)]->GetGameObject()->GetComponent<core::ISelectable>();
        if (!candidate) continue;
        if (candidate->IsPlaced() || candidate->Selected()) break;
        if (candidate->SortingOrder() > bestOrder) {
            bestOrder = candidate->SortingOrder();
            best = candidate;
        }
    }
    if (!best) return;
    if (selected) {
        // Only a piece takes over from a hand resting on the picture (or a
        // balloon): those are touched, never dragged, and must block nothing.
        if (best == selected || !IsPiece(best)) return;
        Deselect();
    }
    selected = best;
    selectedFinger = fingerId;
    LastActivTime = engine::Time::Now();
    best->OnSelect(fingerId, world);
}

bool InputController::IsPiece(const core::ISelectable* object) { return dynamic_cast<const Piece*>(object) != nullptr; }

void InputController::Deselect() {
    if (!selected) return;
    core::ISelectable* released = selected;
    selected = nullptr;
    released->OnDeselect(false);
}

void InputController::DisableBlockColliders() {
    if (!game || !game->table) return;
    for (BlockPiece* piece : game->table->Blocks) piece->SetTouchable(false);
}

}  // namespace play
