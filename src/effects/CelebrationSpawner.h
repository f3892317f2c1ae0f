#pragma once
// The celebration after a finished board: Spawn() registers the templates,
// lets five objects go at once, then one more every `rate` seconds for as
// long as the scene lasts. BalloonSpawner and BubbleSpawner differ only in
// their templates and where below the view their objects start.
#include <string>

#include "core/BaseComponent.h"
#include "engine/Routine.h"

namespace effects {

class CelebrationSpawner : public core::BaseComponent {
public:
    engine::Vec2 bounds;  // half the view's width and height, taken at Spawn
    float rate = 0.2f;
    float startTime = 0;
    bool loaded = false;

    engine::Routine Spawn();
    void OnUpdate() override;

protected:
    CelebrationSpawner(int objectId, int burstId, std::string objectName, std::string burstName, float belowView)
        : objectId(objectId), burstId(burstId), objectName(std::move(objectName)), burstName(std::move(burstName)),
          belowView(belowView) {}

private:
    void SpawnOne(float z);
    int objectId, burstId;
    std::string objectName, burstName;
    float belowView;  // start height under the view's lower edge
};

class BalloonSpawner : public CelebrationSpawner {
public:
    BalloonSpawner();
};

class BubbleSpawner : public CelebrationSpawner {
public:
    BubbleSpawner();
};

}  // namespace effects
