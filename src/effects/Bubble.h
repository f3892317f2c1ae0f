#pragma once
// A soap bubble of the celebration: drifts up with a sway and bursts (with
// its sound) when tapped or at the end of its life; one that floats out of
// view first just goes, silently.
#include <vector>

#include "effects/TappableEffect.h"
#include "engine/Platform.h"
#include "core/AudioData.h"

namespace effects {

class Bubble : public TappableEffect {
public:
    static inline int currentOrder = 0;  // bubbles made; the last is drawn at CELEBRATION_ORDER + this

    int objectId = 0;
    float lifeTime = 10;
    float time = 0;
    float horizontalSpeed = 2, verticalSpeed = 0, wind = 0;
    core::AudioData burstAudio;

    void Awake() override;
    void OnSpawned() override;
    void OnUpdate() override;
    void Burst();

    void OnSelect(int, engine::Vec3) override { Burst(); }
};

// The splash of a bubble: its own few frames, then it frees itself.
class BubbleBurst : public PooledObject {
public:
    std::vector<engine::ImageSource> frames;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float framesPerSecond = 14;
    float timePassed = 0;

    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace effects
