/*
 * Shows the card as an overlay and counts down by frame time until the reward is earned. Open
 * builds the labels and takes over the card's callbacks; EngineUpdate calls onEarned at zero, and
 * Close calls onClosed. The earned and closed flags hold each callback to one call.
 */
#include "services/RewardedCardScreen.h"

#include <cmath>
#include <string>

#include "engine/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "services/PlatformUi.h"

namespace tessera::services {
namespace {

constexpr engine::Color CARD{0.99f, 0.8f, 0.1f, 1};

}  // namespace

RewardedCardScreen* RewardedCardScreen::Open(LocalAdsPlatform::Card card) {
    engine::BuildScope scope;
    engine::GameObject* root = PlatformUi::CreateOverlay("RewardedCard", CARD);
    auto* screen = root->AddComponent<RewardedCardScreen>();
    screen->secondsLeft = static_cast<float>(card.seconds);
    screen->card = std::move(card);
    PlatformUi::AddLabel(root, "Title", engine::Tr("TIME FOR A SHORT BREAK"), {0, 120}, {900, 60}, 44);
    PlatformUi::AddLabel(root, "Text", engine::Tr("YOUR COINS ARE ON THEIR WAY"), {0, 50}, {900, 40}, 28);
    screen->countdown = PlatformUi::AddLabel(root, "Countdown", "", {0, -60}, {300, 100}, 80);
    PlatformUi::AddButton(root, "Close", "X", {430, 220}, {70, 70}, [screen] { screen->Close(); });
    screen->ShowSecondsLeft();
    return screen;
}

void RewardedCardScreen::EngineUpdate() {
    if (closed) return;
    // Checked before earned, so the back key still closes the card after the countdown has ended.
    if (PlatformUi::TakeBack(*this)) return Close();
    if (earned) return;
    secondsLeft = std::max(0.0f, secondsLeft - engine::Time::DeltaTime());
    if (secondsLeft > 0) return ShowSecondsLeft();
    // Set before the callback, so later frames stop above and the reward is not given again.
    earned = true;
    countdown->SetText(engine::Tr("THANK YOU!"));
    if (card.onEarned) card.onEarned();
}

void RewardedCardScreen::ShowSecondsLeft() {
    // Rounded up, so 4.2 shows 5 and the last fraction of a second still shows 1.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

void RewardedCardScreen::Close() {
    if (closed) return;
    // Set before Destroy because OnDestroy calls Close again; that second call must find it
    // closed.
    closed = true;
    engine::Destroy(GetGameObject());
    if (card.onClosed) card.onClosed();
}

void RewardedCardScreen::OnDestroy() { Close(); }

}  // namespace tessera::services
