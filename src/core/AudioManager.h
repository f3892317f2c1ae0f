#pragma once
// Plays every effect of the game. The SOUND preference is read at each play,
// so switching sound off silences the very next effect while sounds already
// playing run to their end. Effects overlap; there is no music and no loop.
#include <string>

#include "core/Singleton.h"

namespace core {

class AudioManager : public Singleton<AudioManager> {
public:
    AudioManager() { isPersistant = true; }

    void Play(const std::string& clip, float volume);
    static bool IsSoundOn();
};

}  // namespace core
