/*
 * Turns the SVG pictures into game objects and makes them available by path. Each Build function
 * creates one object with its sprite, pool id and behaviour, and RegisterEffectTemplates ties
 * these functions to the paths that the spawners load. The two Add functions for spawners first
 * see to the templates and the pool, then create the spawner objects, so a scene needs just one
 * call for each kind of effect.
 */
#include "effects/EffectTemplates.h"

#include "core/Constants.h"
#include "effects/Balloon.h"
#include "effects/Bubble.h"
#include "effects/CelebrationSpawner.h"
#include "effects/EffectArt.h"
#include "effects/ObjectPooler.h"
#include "effects/Square.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

namespace effects {
namespace {

using C = core::Constants;

// Effects float over the play area, under the screen's controls.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, engine::Vec2 size, engine::SortingLayer layer) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->sortingLayer = layer;
    return sprite;
}

engine::GameObject* BuildBalloon(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Balloon", parent);
    auto* sprite = AddSprite(root, {1, 2}, engine::SortingLayer::Foreground);
    auto* balloon = root->AddComponent<Balloon>();
    balloon->Id = C::Balloon;
    balloon->spriteRenderer = sprite;
    for (const std::string& color : art::BalloonColors()) balloon->sprites.push_back({"", art::BalloonSvg(color)});
    // Gives the sprite a picture from the start, the first colour.
    sprite->image = balloon->sprites.front();
    balloon->burstAudio = {"sounds/balloon_pop.wav", 0.9f};
    // The body only: a finger on the string does not pop it.
    auto* touch = root->AddComponent<engine::CircleCollider2D>();
    // The 100 x 200 picture fills 1 x 2 units, so 100 drawing units make one. The body's centre at
    // y 55 is 45 above the picture's middle at 100, hence 0.45.
    touch->offset = {0, 0.45f};
    touch->radius = 0.45f;
    return root;
}

engine::GameObject* BuildBalloonBurst(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("BalloonBurst", parent);
    auto* burst = root->AddComponent<BalloonBurst>();
    burst->Id = C::BalloonBurst;
    // The same size as the balloon's sprite. Both pictures use the same canvas, so a burst at the
    // balloon's position and scale lines up with its body.
    burst->spriteRenderer = AddSprite(root, {1, 2}, engine::SortingLayer::Foreground);
    // Colour is the outer loop, which gives four neighbouring frames per colour: frame 1 of colour
    // 2 is at 2 * 4 + 1 = 9.
    for (const std::string& color : art::BalloonColors())
        for (int frame = 0; frame < 4; ++frame) burst->spriteSheet.push_back({"", art::BalloonBurstSvg(color, frame)});
    return root;
}

engine::GameObject* BuildBubble(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Bubble", parent);
    auto* bubble = root->AddComponent<Bubble>();
    bubble->Id = C::Bubble;
    bubble->objectId = C::Bubble;
    bubble->spriteRenderer = AddSprite(root, {0.6f, 0.6f}, engine::SortingLayer::Foreground);
    bubble->spriteRenderer->image = {"", art::BubbleSvg()};
    bubble->burstAudio = {"sounds/bubble_pop.wav", 0.8f};
    // Half the sprite's width. The drawn rim ends at about 0.29, so the touch area reaches
    // slightly past it.
    root->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    return root;
}

engine::GameObject* BuildBubbleBurst(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("BubbleBurst", parent);
    auto* burst = root->AddComponent<BubbleBurst>();
    burst->Id = C::BubbleBurst;
    burst->spriteRenderer = AddSprite(root, {0.6f, 0.6f}, engine::SortingLayer::Foreground);
    // The loop must use the same count that BubbleBurstSvg divides by, or the splash would not end
    // at its last stage.
    for (int frame = 0; frame < art::BUBBLE_BURST_FRAMES; ++frame) burst->frames.push_back({"", art::BubbleBurstSvg(frame)});
    return root;
}

engine::GameObject* BuildSquare(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Square", parent);
    auto* square = root->AddComponent<Square>();
    square->Id = C::Square;
    // Behind the play area and the menus' pictures, over the sky.
    square->spriteRenderer = AddSprite(root, {0.6f, 0.6f}, engine::SortingLayer::Background);
    square->spriteRenderer->sortingOrder = -5;  // the sky is at -10
    for (const std::string& svg : art::SquareSvgs()) square->data.sprites.push_back({"", svg});
    return root;
}

}  // namespace

void RegisterEffectTemplates() {
    const std::string vfx = C::ResourceAddress::VFX;
    // These names must match the ones the spawner constructors pass on, since
    // CelebrationSpawner::Spawn joins the same prefix and name to find its template.
    engine::Templates::Register(vfx + "Balloon", BuildBalloon);
    engine::Templates::Register(vfx + "BalloonBurst", BuildBalloonBurst);
    engine::Templates::Register(vfx + "Bubble", BuildBubble);
    engine::Templates::Register(vfx + "BubbleBurst", BuildBubbleBurst);
    engine::Templates::Register(SQUARE_TEMPLATE, BuildSquare);
}

ObjectPooler* AddObjectPooler() {
    // Instance() may still return a pool that is marked destroyed; such a pool is passed over and
    // a new one made.
    if (ObjectPooler* pool = ObjectPooler::Instance(); pool && !pool->IsDestroyed()) return pool;
    return engine::GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
}

Celebrations AddCelebrations(engine::GameObject* parent) {
    // Templates and pool come before the spawners because Spawn() loads by path and gives up
    // without a pool.
    RegisterEffectTemplates();
    AddObjectPooler();
    engine::GameObject* object = engine::GameObject::Create("Celebrations", parent);
    // Both spawners share one object but keep their own timers and loaded flags, so each can be
    // started alone.
    return {object->AddComponent<BalloonSpawner>(), object->AddComponent<BubbleSpawner>()};
}

SquareSpawner* AddSquareSpawner(engine::GameObject* parent) {
    RegisterEffectTemplates();
    AddObjectPooler();
    auto* spawner = engine::GameObject::Create("SquareSpawner", parent)->AddComponent<SquareSpawner>();
    spawner->squareTemplate = SQUARE_TEMPLATE;
    return spawner;
}

}  // namespace effects
