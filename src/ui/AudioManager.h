#pragma once
// Plays every effect of the game. The SOUND preference is read at each play,
// so switching sound off silences the very next effect while sounds already
// playing run to their end. Effects overlap; there is no music and no loop.
#include <string>

#include "core/Singleton.h"

namespace ui {

class ToggleButton;

class AudioManager : public core::Singleton<AudioManager> {
public:
    AudioManager() { isPersistant = true; }

    void Play(const std::string& clip, float volume);
    static bool IsSoundOn();
    // A sound switch shows the stored choice; on a computer with no sound
    // device it shows sound off, greyed and still, for nothing can be heard
    // (the choice stays stored for a computer that has one).
    static void ShowOnSwitch(ToggleButton* toggle);
};

}  // namespace ui
