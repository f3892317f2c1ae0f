#pragma once
// Touches in the play area: the first finger picks the topmost touchable
// object under it, moves it, and releases it with a flag telling a short tap
// from a drag. Touches on UI controls are left to the UI.
#include <array>

#include "core/BaseComponent.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "ui/ISelectable.h"

namespace play {

class BlockGame;

class InputController : public core::BaseComponent {
public:
    static constexpr float TAP_TIME_THRESHOLD = 0.2f;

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

    ui::ISelectable* Held() const { return selected; }

private:
    void TrySelect(int fingerId, engine::Vec2 screen);

    engine::Camera* mainCamera = nullptr;
    std::array<engine::Collider2D*, engine::Physics2D::MAX_HITS> hits{};
    ui::ISelectable* selected = nullptr;
    int selectedFinger = 0;
    float timeTouchBegan = 0;
};

}  // namespace play
