/*
 * Turns mainIcon one step once at least timeStep seconds have passed.
 */
#include "ui/LoadingIcon.h"

#include "engine/Time.h"

namespace ui {

void LoadingIcon::Start() { startTime = engine::Time::Now(); }

void LoadingIcon::OnUpdate() {
    const float now = engine::Time::Now();
    if (now - startTime < timeStep) return;
    if (engine::GameObject* icon = mainIcon.Get()) {
        engine::Transform& t = icon->GetTransform();
        t.SetLocalRotation(t.LocalRotation() + oneStepAngle);
    }
    // Restarts from now, so a long frame gives one step, without catching up.
    startTime = now;
}

}  // namespace ui
