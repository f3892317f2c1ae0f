/*
 * Keeps the press apart from the state: a press that passes the tap-rate gate only raises
 * onButtonPressed, and the state and its picture change when someone calls Switch or Initialize.
 */
#include "ui/ToggleButton.h"

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace ui {

void ToggleButton::Initialize(bool isOnValue) {
    isOn = isOnValue;
    Show();
}

void ToggleButton::Switch() {
    isOn = !isOn;
    Show();
}

void ToggleButton::Show() {
    if (image) image->sprite = isOn ? on : off;
}

void ToggleButton::OnPointerDown(const engine::PointerEventData&) { Press(); }

void ToggleButton::Press() {
    if (Accept(engine::Time::Now())) onButtonPressed.Invoke();
}

void ShowSoundSwitch(ToggleButton* toggle) {
    if (!toggle) return;
    if (engine::Audio::HasDevice()) {
        toggle->Initialize(core::AudioManager::IsSoundOn());
        return;
    }
    toggle->Initialize(false);
    // While this is false Accept drops the press, so onButtonPressed stays silent and no listener
    // changes the stored choice.
    toggle->interactable = false;
    constexpr engine::Color GREYED{0.55f, 0.55f, 0.55f, 0.6f};
    if (auto* face = toggle->GetGameObject()->GetComponent<engine::Image>()) face->color = GREYED;
    if (toggle->image) toggle->image->color = GREYED;
}

}  // namespace ui
