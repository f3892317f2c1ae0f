#pragma once
// The rotating rays behind the level-completed dialog: stretched over the
// whole screen, faded in, then turning slowly for as long as it is shown.
#include "core/BaseComponent.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace effects {

class RaysBackground : public core::BaseComponent {
public:
    static constexpr float FADE_SECONDS = 0.5f;

    engine::Handle<engine::SpriteRenderer> backgroundRenderer;
    engine::Handle<engine::SpriteRenderer> raysRenderer;
    engine::Handle<engine::GameObject> raysTransform;
    float raysSpeed = -5;  // degrees per second; negative turns clockwise

    void Start() override;
    void OnUpdate() override;
};

}  // namespace effects
