#include "core/AudioManager.h"

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "core/AudioData.h"

namespace core {

bool AudioManager::IsSoundOn() {
    return engine::Prefs::GetInt(core::PlayerPreferences::SOUND, core::Constants::SOUND_DEFAULT) > 0;
}

void AudioManager::Play(const std::string& clip, float volume) {
    if (clip.empty() || !IsSoundOn()) return;
    engine::Audio::PlayOneShot(clip, volume);
}

void AudioData::Play() const {
    // Before the first scene has made the manager there is nobody to play it.
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(clip, volume);
}

}  // namespace core
