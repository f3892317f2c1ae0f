#include "harness/Autoplay.h"

#include "engine/GameObject.h"
#include "harness/DemoPlayer.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "play/PieceKeys.h"

namespace harness {

Autoplay::Autoplay(TouchSink touches) : sink(std::move(touches)) {
    play::OnBlockGameBuilt.Subscribe(
        [this](play::BlockGame* game) {
            auto* demo = engine::GameObject::Create("DemoPlayer", game->GetGameObject())->AddComponent<DemoPlayer>();
            demo->game = game;
            demo->sink = sink;
            demo->keys = game->GetGameObject()->GetComponentInChildren<play::PieceKeys>();
        },
        this);
}

Autoplay::~Autoplay() { play::OnBlockGameBuilt.Unsubscribe(this); }

}  // namespace harness
