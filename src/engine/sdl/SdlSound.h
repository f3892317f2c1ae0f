#pragma once
// One-shot effects through SDL_mixer. Every play takes a free channel, so
// effects started in the same frame mix instead of cutting each other off.
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

class SdlSound {
public:
    static constexpr int CHANNELS = 16;

    SdlSound();  // opens the audio device; without one the game runs silent
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool IsOpen() const { return open; }
    // An id for the file, or -1 when it is missing or unreadable (told once).
    int Load(const std::string& fullPath);
    void Play(int soundId, float volume);

private:
    bool open = false;
    std::vector<Mix_Chunk*> chunks;
    std::unordered_map<std::string, int> byPath;
};

}  // namespace engine::sdl
