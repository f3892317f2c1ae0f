#include "engine/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

SdlSound::SdlSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tessera: no audio device (%s); playing silent\n", SDL_GetError());
        return;
    }
    // A small buffer keeps a tap and its click together (about 12 ms).
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        std::fprintf(stderr, "tessera: cannot open audio (%s); playing silent\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    open = true;
}

SdlSound::~SdlSound() {
    if (!open) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::Load(const std::string& fullPath) {
    if (auto it = byPath.find(fullPath); it != byPath.end()) return it->second;
    int id = -1;
    if (open) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(fullPath, error)) {
            std::fprintf(stderr, "tessera: missing sound %s\n", fullPath.c_str());
        } else if (Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str())) {
            id = static_cast<int>(chunks.size());
            chunks.push_back(chunk);
        } else {
            std::fprintf(stderr, "tessera: cannot load sound %s: %s\n", fullPath.c_str(), Mix_GetError());
        }
    }
    byPath[fullPath] = id;  // a failed file is told once, not at every play
    return id;
}

void SdlSound::Play(int soundId, float volume) {
    if (!open || soundId < 0 || soundId >= static_cast<int>(chunks.size())) return;
    // Pick the channel first so its volume is set before the first sample.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // all channels busy: this effect is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunks[soundId], 0);
}

}  // namespace engine::sdl
