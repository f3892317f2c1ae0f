#include "effects/SkyScene.h"

#include "effects/Background.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace effects {

OrthoCameraFit* AddCameraAndSky() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The sky's top colour, for any strip the backdrop does not reach.
    cameraObject->AddComponent<engine::Camera>()->background = {0.44f, 0.8f, 1.0f, 1};
    auto* fit = cameraObject->AddComponent<OrthoCameraFit>();

    engine::GameObject* sky = engine::GameObject::Create("Background");
    auto* sprite = sky->AddComponent<engine::SpriteRenderer>();
    sprite->image.path = "sprites/scenes/sky.svg";
    sprite->size = {19.2f, 10.8f};
    sprite->sortingLayer = engine::SortingLayer::Background;
    sprite->sortingOrder = -10;  // under anything else on the background layer
    sky->AddComponent<Background>()->cameraFit = fit;
    return fit;
}

}  // namespace effects
