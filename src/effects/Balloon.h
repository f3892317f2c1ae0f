#pragma once
// A balloon of the celebration: rises with a gentle sway, leans into its
// heading, and bursts when tapped (sound, then a burst in its own colour,
// scale and drawing order).
#include <vector>

#include "effects/TappableEffect.h"
#include "engine/Platform.h"
#include "core/AudioData.h"

namespace effects {

class Balloon : public TappableEffect {
public:
    static inline int currentOrder = 0;  // balloons made; the last is drawn at CELEBRATION_ORDER + this

    std::vector<engine::ImageSource> sprites;  // one per colour
    core::AudioData burstAudio;
    float horizontalSpeed = 0, verticalSpeed = 0, wind = 0;
    float currentAngle = 90;  // heading in degrees, 90 straight up
    engine::Vec3 lastPosition;
    int ix = 0;  // the colour shown
    float lifeTime = 20;
    float startTime = 0;

    void Awake() override;
    void OnSpawned() override;
    void OnUpdate() override;

    // Tapped: bursts. A balloon that is no longer in use does nothing.
    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
};

// The pop of a tapped balloon: four frames per colour at 12 per second,
// growing a little, gone after 0.3 s.
class BalloonBurst : public PooledObject {
public:
    std::vector<engine::ImageSource> spriteSheet;  // row ix holds the 4 frames of colour ix
    int ix = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float currentScale = 1;
    float liveTime = 0.3f;
    float timePassed = 0;

    void OnSpawned() override;
    void OnUpdate() override;
    int Frame() const { return frame; }

private:
    int frame = 0;
};

}  // namespace effects
