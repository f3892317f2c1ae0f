#pragma once
// The game's own button: it fires when the finger touches it, with no wait
// for release, and drops presses closer together than its tap rate.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEvents.h"
#include "core/AudioData.h"
#include "ui/TapRate.h"

namespace engine {
class RectTransform;
}

namespace ui {

class Button : public engine::Component, public engine::IPointerDownHandler, public TapRateGate {
public:
    engine::Event<> onButtonPressed;
    core::AudioData clickAudio;           // played by the press animation, not by the button
    int buttonId = 0;               // what the button stands for (an avatar, a page)

    engine::RectTransform* Rect() const;

    void OnPointerDown(const engine::PointerEventData& e) override;
    // The same as a finger going down on it.
    void Press();
};

}  // namespace ui
