#pragma once
// Squares that drift up a menu's background, turning slowly. The spawner
// keeps at most maxCount alive: each square says when it comes and goes.
#include <string>
#include <vector>

#include "effects/PooledObject.h"
#include "engine/Event.h"
#include "engine/Platform.h"

namespace effects {

struct SquareData {
    std::vector<engine::ImageSource> sprites;
    engine::Color color{1, 1, 1, 0.35f};
    float moveSpeedMin = 1, moveSpeedMax = 5;  // world units per second
    float rotationSpeedMin = -5, rotationSpeedMax = 5;  // degrees per second
    float scaleMin = 0.5f, scaleMax = 2;
};

class Square : public PooledObject {
public:
    static inline engine::Event<> OnSpawnedEvent;
    static inline engine::Event<> OnVanishedEvent;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    SquareData data;
    float verticalSpeed = 0;
    float rotationSpeed = 0;

    void OnSpawned() override;
    void OnUpdate() override;
};

class SquareSpawner : public core::BaseComponent {
public:
    int maxCount = 20;
    float rate = 0.2f;
    float startTime = 0;
    engine::Vec2 bounds;  // half the view's width and height
    std::string squareTemplate;  // template path; its pool id is Square (4)
    int count = 0;  // squares alive

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnUpdate() override;

private:
    void SpawnAt(engine::Vec3 position);
};

}  // namespace effects
