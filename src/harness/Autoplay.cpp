/*
 * Subscribes to play::OnBlockGameBuilt and equips each game announced there with a DemoPlayer of
 * its own. The sinks are copied into it, not moved, so later games get them too.
 */
#include "harness/Autoplay.h"

#include "engine/GameObject.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"

namespace harness {

Autoplay::Autoplay(TouchSink touchSink, DemoPlayer::Way playedBy, DemoPlayer::KeySink keySink)
    : touches(std::move(touchSink)), way(playedBy), keys(std::move(keySink)) {
    play::OnBlockGameBuilt.Subscribe(
        [this](play::BlockGame* game, play::PieceKeys* pieceKeys) {
            auto* demo = engine::GameObject::Create("DemoPlayer", game->GetGameObject())->AddComponent<DemoPlayer>();
            demo->game = game;
            demo->keys = pieceKeys;
            demo->sink = touches;
            demo->way = way;
            demo->keySink = keys;
        },
        this);
}

// The handler captures this, so it must be gone before the members are.
Autoplay::~Autoplay() { play::OnBlockGameBuilt.Unsubscribe(this); }

}  // namespace harness
