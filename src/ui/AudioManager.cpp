/*
 * Plays effects only while the stored sound preference is on, and shows that preference on a
 * switch. AudioData::Play reaches the manager through its instance, and AudioManager::Play then
 * asks IsSoundOn before the engine gets the clip.
 */
#include "ui/AudioManager.h"

#include "engine/GameObject.h"
#include "ui/ToggleButton.h"

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "ui/AudioData.h"

namespace ui {

bool AudioManager::IsSoundOn() {
    // With nothing stored yet, SOUND_DEFAULT decides; zero and negative values both mean off.
    return engine::Prefs::GetInt(core::PlayerPreferences::SOUND, core::Constants::SOUND_DEFAULT) > 0;
}

void AudioManager::ShowOnSwitch(ToggleButton* toggle) {
    if (!toggle) return;
    if (engine::Audio::HasDevice()) {
        toggle->Initialize(IsSoundOn());
        return;
    }
    toggle->Initialize(false);
    toggle->interactable = false;
    constexpr engine::Color GREYED{0.55f, 0.55f, 0.55f, 0.6f};
    // The face and toggle->image are greyed separately, since either may be absent.
    if (auto* face = toggle->GetGameObject()->GetComponent<engine::Image>()) face->color = GREYED;
    if (toggle->image) toggle->image->color = GREYED;
}

void AudioManager::Play(const std::string& clip, float volume) {
    if (clip.empty() || !IsSoundOn()) return;
    engine::Audio::PlayOneShot(clip, volume);
}

void AudioData::Play() const {
    // Before the first scene has made the manager there is nobody to play it.
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(clip, volume);
}

}  // namespace ui
