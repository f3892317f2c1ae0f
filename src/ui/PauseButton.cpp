/*
 * Raises onButtonPressed when picked, dropping picks that come within tapRate of the last accepted
 * one.
 */
#include "ui/PauseButton.h"

#include "engine/Time.h"

namespace ui {

void PauseButton::OnSelect(int, engine::Vec3) {
    const float now = engine::Time::Now();
    if (!IsPastTapRate(now, lastTime, tapRate)) return;
    lastTime = now;
    onButtonPressed.Invoke();
}

}  // namespace ui
