#pragma once
// One-shot sounds by asset path ("sounds/click.wav"), loaded on first use and kept.
// A missing file is reported once (by the platform) and then stays silent.
#include <string>

namespace engine::Audio {

void PlayOneShot(const std::string& path, float volume = 1);
bool Preload(const std::string& path);  // false when the file is missing
bool HasDevice();  // false: nothing can be heard on this computer

}  // namespace engine::Audio
