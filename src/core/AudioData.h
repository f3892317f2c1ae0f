#pragma once
// A configured sound: which clip, how loud. Screens and pieces hold these and
// call Play(); whether anything is heard is the AudioManager's decision.
#include <string>

namespace core {

struct AudioData {
    std::string clip;  // asset path, e.g. "sounds/click.wav"; empty plays nothing
    float volume = 1;  // 0..1

    void Play() const;
};

}  // namespace core
