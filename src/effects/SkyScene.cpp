#include "effects/SkyScene.h"

#include "effects/Background.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace effects {
namespace {

// A plain band of one colour on the background layer, under the sky picture.
engine::SpriteRenderer* AddBand(const char* name, engine::Color color) {
    auto* band = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    band->image.svgText = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)"
                          R"(<rect width="4" height="4" fill="#FFFFFF"/></svg>)";
    band->color = color;
    band->sortingLayer = engine::SortingLayer::Background;
    band->sortingOrder = -11;
    band->GetGameObject()->SetActive(false);  // until the window's shape asks for it
    return band;
}

}  // namespace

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
    auto* backdrop = sky->AddComponent<Background>();
    backdrop->cameraFit = fit;
    // The sky's top and the front hill's foot, for windows narrower than the picture.
    backdrop->above = AddBand("SkyAbove", {0x6F / 255.0f, 0xCB / 255.0f, 1.0f, 1});
    backdrop->below = AddBand("GroundBelow", {0x5D / 255.0f, 0xB8 / 255.0f, 0x3B / 255.0f, 1});
    return fit;
}

}  // namespace effects
