#pragma once
// Touches in the play area: one finger at a time picks the topmost touchable
// object where it landed, moves it, and releases it with a flag telling a short
// tap from a drag. An object is picked only by a finger landing on it (or just
// beside a piece: small fingers miss), never by one sliding onto it, so a quick
// flick cannot lift whatever it passes over. While nothing is held any landing
// finger may pick (a resting palm or a second finger never blocks the others);
// once a piece is held only its finger moves and releases it. Touches that
// landed on UI controls are left to the UI.
#include <array>

#include "core/BaseComponent.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "core/ISelectable.h"

namespace play {

class BlockGame;

class InputController : public core::BaseComponent {
public:
    static constexpr float TAP_TIME_THRESHOLD = 0.2f;
    // World units: a finger that strayed farther from where it landed dragged,
    // however quickly it stopped (a child's tap wobbles much less).
    static constexpr float TAP_DISTANCE_THRESHOLD = 0.3f;
    // World units: a finger landing this close beside a piece takes it (the
    // nearest one) when nothing lies right under it.
    static constexpr float PICK_MARGIN = 0.25f;
    // World units: this close a finger is on a piece's edge (a pixel or so).
    static constexpr float ON_EDGE = 0.01f;

    uint32_t LayerMask = engine::Physics2D::DEFAULT_RAYCAST_LAYERS;
    BlockGame* game = nullptr;
    float LastActivTime = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Releases the held object as a non-tap (the game was paused).
    void Deselect();
    // The pieces can no longer be touched (the level ended).
    void DisableBlockColliders();

    core::ISelectable* Held() const { return selected; }
    // Tap to pick up: the held piece was lifted by a tap and follows the pointer until the next tap.
    bool Lifted() const { return lifted; }

private:
    void HandleTouch(const engine::Touch& touch, float now);
    // A finger landed at screen: picks what lies there, if anything.
    void TrySelect(const engine::Touch& touch);
    // The piece within PICK_MARGIN of world nearest to it, if any.
    core::ISelectable* NearestPiece(engine::Vec2 world) const;
    bool IsTap(const engine::Touch& touch, float now);
    static bool IsPiece(const core::ISelectable* object);
    engine::Vec2 ToWorld(engine::Vec2 screen);

    engine::Camera* mainCamera = nullptr;
    std::array<engine::Collider2D*, engine::Physics2D::MAX_HITS> hits{};
    core::ISelectable* selected = nullptr;
    int selectedFinger = 0;
    // Tap to pick up (read when the level starts): a tap lifts a piece, which
    // then follows the pointer with no finger down; the next tap puts it down,
    // or, in the turning modes, turns it when the pointer has not moved since.
    bool tapToPickUp = false;
    bool lifted = false;
    engine::Vec2 liftedAt;  // world point of the lift or the last turn
    bool HandleLifted(const engine::Touch& touch);
    void FollowPointer(engine::Vec2 screen);
};

}  // namespace play
