#include "ui/CoinsPanel.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "services/GameDataManager.h"
#include "ui/Utils.h"

namespace ui {

using tessera::services::GameDataManager;

float CoinsPanel::WidthFor(int balance) {
    const int digits = Utils::GetIntLength(balance);
    return digits < 3 ? 200.0f : 140.0f + 20.0f * static_cast<float>(digits);
}

void CoinsPanel::OnEnable() {
    GameDataManager::OnGameDataLoaded.Subscribe(this, &CoinsPanel::OnGameDataLoaded);
    GameDataManager::OnCoinBalanceChanged.Subscribe(this, &CoinsPanel::OnCoinBalanceChanged);
}

void CoinsPanel::OnDisable() {
    GameDataManager::OnGameDataLoaded.Unsubscribe(this);
    GameDataManager::OnCoinBalanceChanged.Unsubscribe(this);
}

void CoinsPanel::Start() { ShowBalance(); }

void CoinsPanel::OnGameDataLoaded() { ShowBalance(); }

void CoinsPanel::OnCoinBalanceChanged(tessera::services::SafeInt change) {
    if (change.GetValue() > 0) cashRegister.Play();
    ShowBalance();
}

void CoinsPanel::ShowBalance() {
    const GameDataManager* progress = GameDataManager::Instance();
    if (!progress) return;  // a screen without the progress store keeps its label
    const int balance = progress->GetCoinBalance().Count.GetValue();
    engine::RectTransform* rect = GetGameObject()->Rect();
    // The width, not the size delta: a panel stretched between its anchors
    // keeps them and still ends up this wide.
    float anchorSpan = 0;
    if (const engine::GameObject* parent = GetGameObject()->Parent(); parent && parent->Rect())
        anchorSpan = parent->Rect()->Size().x * (rect->anchorMax.x - rect->anchorMin.x);
    rect->sizeDelta.x = WidthFor(balance) - anchorSpan;
    if (coins) coins->SetText(std::to_string(balance));
}

}  // namespace ui
