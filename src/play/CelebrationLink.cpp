/*
 * Lets the level start the balloon and bubble effects through its own interface. AddCelebrations
 * has both spawners made, then puts one link for each on the balloons' object and hands the links
 * to the game.
 */
#include "play/CelebrationLink.h"

#include "effects/EffectTemplates.h"
#include "engine/GameObject.h"
#include "play/BlockGame.h"

namespace play {
namespace {

engine::Routine Nothing() { co_return; }

}  // namespace

// Without a spawner the caller still gets a routine, one that ends at once.
engine::Routine CelebrationLink::Spawn() { return spawner ? spawner->Spawn() : Nothing(); }

void AddCelebrations(BlockGame* game) {
    const effects::Celebrations made = effects::AddCelebrations(game->GetGameObject());
    engine::GameObject* object = made.balloons->GetGameObject();
    auto link = [object](effects::CelebrationSpawner* spawner) {
        auto* l = object->AddComponent<CelebrationLink>();
        l->spawner = spawner;
        return l;
    };
    game->balloonSpawner = link(made.balloons);
    game->bubbleSpawner = link(made.bubbles);
}

}  // namespace play
