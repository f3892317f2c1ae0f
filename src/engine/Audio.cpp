#include "engine/Audio.h"

#include "engine/EngineState.h"

namespace engine::Audio {

namespace {
int SoundId(const std::string& path) {
    EngineState& s = State();
    auto it = s.sounds.find(path);
    if (it != s.sounds.end()) return it->second;
    // Asked once per path: a missing file is reported by the platform and then
    // stays silent.
    const int id = s.platform->LoadSound(path);
    s.sounds.emplace(path, id);
    return id;
}
}  // namespace

void PlayOneShot(const std::string& path, float volume) {
    if (path.empty()) return;
    const int id = SoundId(path);
    if (id >= 0) State().platform->PlaySound(id, Clamp(volume, 0, 1));
}

bool Preload(const std::string& path) { return !path.empty() && SoundId(path) >= 0; }

bool HasDevice() { return State().platform->HasSoundDevice(); }

}  // namespace engine::Audio
