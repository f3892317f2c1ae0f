#include "ui/HandIcon.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void HandIcon::Awake() {
    BaseComponent::Awake();
    // Shown or not is what the template made it, so the first SetVisible(false)
    // of a visible hand really hides it.
    isShowing = GetGameObject()->ActiveSelf();
}

void HandIcon::Start() {
    oscilationRange = distance * 0.5f;
    oscilationOffset = oscilationStart + oscilationRange;
    GetGameObject()->Rect()->anchoredPosition.y = oscilationStart;
}

void HandIcon::SetVisible(bool value) {
    if (value == isShowing) return;
    isShowing = value;
    GetGameObject()->SetActive(value);
}

void HandIcon::OnUpdate() {
    if (!isShowing) return;
    GetGameObject()->Rect()->anchoredPosition.y = oscilationOffset + std::sin(time * speed) * oscilationRange;
    time += engine::Time::DeltaTime();
}

}  // namespace ui
