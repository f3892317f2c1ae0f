#include "harness/Autoplay.h"

#include "engine/GameObject.h"
#include "harness/DemoPlayer.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"

namespace harness {

Autoplay::Autoplay(TouchSink touches) : sink(std::move(touches)) {
    play::OnBlockGameBuilt.Subscribe(
        [this](play::BlockGame* game) {
            auto* demo = engine::GameObject::Create("DemoPlayer", game->GetGameObject())->AddComponent<DemoPlayer>();
            demo->game = game;
            demo->sink = sink;
        },
        this);
}

Autoplay::~Autoplay() { play::OnBlockGameBuilt.Unsubscribe(this); }

}  // namespace harness
