/*
 * Stretches the object over the main camera's view once at the start, fades its two sprites in
 * together, and from then on turns only the rays object.
 */
#include "effects/RaysBackground.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "core/Motion.h"

namespace effects {

void RaysBackground::Start() {
    engine::Transform& t = GetTransform();
    t.SetLocalScale({1, 1, 1});
    engine::SpriteRenderer* backdrop = backgroundRenderer.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (backdrop && camera && backdrop->size.x > 0 && backdrop->size.y > 0 && engine::Screen::Height() > 0) {
        const float o = camera->orthographicSize;
        const float visibleWidth = 2 * o / static_cast<float>(engine::Screen::Height()) *
                                   static_cast<float>(engine::Screen::Width());
        // The orthographic size is half the view's height: 5.4 on a 1920 x 1080 screen sees 19.2 x
        // 10.8 units, so a backdrop 9.6 wide is scaled by 2 across.
        t.SetLocalScale({visibleWidth / backdrop->size.x, 2 * o / backdrop->size.y, 1});
    }
    for (engine::SpriteRenderer* sprite : {backdrop, raysRenderer.Get()}) {
        if (!sprite) continue;
        sprite->color = {1, 1, 1, 0};
        engine::Tweens::Alpha(sprite, 1, FADE_SECONDS);
    }
}

void RaysBackground::OnUpdate() {
    if (core::Motion::Less()) return;  // the rays stand still
    if (engine::GameObject* rays = raysTransform.Get()) {
        engine::Transform& t = rays->GetTransform();
        // Scaled by the frame time, so at -5 degrees per second a full turn takes 72 s at any
        // frame rate.
        t.SetLocalRotation(t.LocalRotation() + raysSpeed * engine::Time::DeltaTime());
    }
}

}  // namespace effects
