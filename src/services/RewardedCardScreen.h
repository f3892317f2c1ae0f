#pragma once

#include "engine/Component.h"
#include "services/LocalAdsPlatform.h"

namespace engine {
class Text;
}

namespace tessera::services {

// The local "advertisement": a full-screen card of our own with a visible
// countdown. When it has run out the reward is earned; the close control
// (and the back key) works at any time, closing early earns nothing.
class RewardedCardScreen : public engine::Component {
public:
    static RewardedCardScreen* Open(LocalAdsPlatform::Card card);

    float SecondsLeft() const { return secondsLeft; }
    void Close();

    void EngineUpdate() override;
    void OnDestroy() override;  // a card torn down by other means still reports its close

private:
    void ShowSecondsLeft();

    LocalAdsPlatform::Card card;
    float secondsLeft = 0;
    bool earned = false;
    bool closed = false;
    engine::Text* countdown = nullptr;
};

}  // namespace tessera::services
