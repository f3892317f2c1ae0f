/*
 * Builds the balance panel and keeps its number and width in step with GameDataManager. It listens
 * only between OnEnable and OnDisable. Start, a data load and a balance change all end in
 * ShowBalance, which reads the whole balance again instead of adding the change to what is shown.
 */
#include "ui/CoinsPanel.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "services/GameDataManager.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace ui {

using tessera::services::GameDataManager;

CoinsPanel* CoinsPanel::Add(BaseUI* screen, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pivot,
                            engine::Vec2 position) {
    // SIZE.x is only the starting width; ShowBalance replaces it once a balance can be read.
    engine::GameObject* panel = UiKit::AddRect("CoinsPanel", parent, anchor, position, SIZE);
    panel->Rect()->pivot = pivot;
    auto* face = panel->AddComponent<engine::Image>();
    face->sprite.svgText = UiKit::RoundedRectSvg(SIZE, 22, UiKit::PANEL, UiKit::PANEL_EDGE, 6);
    face->raycastTarget = false;  // only a label: a touch beside the "+" goes through to what lies beneath
    engine::GameObject* slot = UiKit::AddRect("CoinSlot", panel, {1, 0.5f}, {-5, 0}, {34, 34});
    slot->Rect()->pivot = {1, 0.5f};
    UiKit::AddIcon("Coin", slot, {}, {34, 34}, "sprites/ui/coin.svg")->raycastTarget = false;

    auto* coins = panel->AddComponent<CoinsPanel>();
    coins->cashRegister = {"sounds/cash_register.wav", 1};
    engine::GameObject* label = UiKit::AddRect("Coins", panel, {0, 0.5f}, {40, 0}, {90, 40});
    label->Rect()->pivot = {0, 0.5f};
    coins->coins = label->AddComponent<engine::Text>();
    coins->coins->fontSize = 26;
    coins->coins->bold = true;
    coins->coins->color = UiKit::INK;
    coins->coins->alignment = engine::TextAlign::MiddleLeft;

    // Centred on the left end, so it moves out as the panel grows.
    Button* plus = UiKit::AddButton("StoreButton", panel, {0, 0.5f}, {0, 0}, {UiKit::MIN_TOUCH_SIZE, UiKit::MIN_TOUCH_SIZE},
                                    UiKit::GREEN, "sprites/ui/plus.svg");
    // The listener keeps `screen` as a plain pointer, so the screen must exist as long as the
    // button can be pressed.
    plus->onButtonPressed.Subscribe([screen, plus] { screen->OpenStoreDialog(plus); }, coins);
    coins->storeButton = plus;
    return coins;
}

float CoinsPanel::WidthFor(int balance) {
    const int digits = Utils::GetIntLength(balance);
    // Three digits also give 200 (140 + 60), so growth starts at the fourth: 1250 gives 140 + 80 =
    // 220.
    return digits < 3 ? 200.0f : 140.0f + 20.0f * static_cast<float>(digits);
}

void CoinsPanel::OnEnable() {
    GameDataManager::OnGameDataLoaded.Subscribe(this, &CoinsPanel::OnGameDataLoaded);
    GameDataManager::OnCoinBalanceChanged.Subscribe(this, &CoinsPanel::OnCoinBalanceChanged);
}

// The events belong to GameDataManager, not to the panel, so a subscription left behind could call
// a panel that is disabled or gone.
void CoinsPanel::OnDisable() {
    GameDataManager::OnGameDataLoaded.Unsubscribe(this);
    GameDataManager::OnCoinBalanceChanged.Unsubscribe(this);
}

// Covers data loaded before the panel subscribed, when no load event may follow.
void CoinsPanel::Start() { ShowBalance(); }

void CoinsPanel::OnGameDataLoaded() { ShowBalance(); }

void CoinsPanel::OnCoinBalanceChanged(tessera::services::SafeInt change) {
    // Only a gain rings; a zero or negative change just refreshes the label.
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
    // A rect's width is its anchor span plus sizeDelta.x. With anchors 0.2 and 0.5 in a parent
    // 1000 wide the span is 300, so a width of 200 needs -100; with equal anchors the span is 0
    // and sizeDelta.x is the width itself.
    rect->sizeDelta.x = WidthFor(balance) - anchorSpan;
    if (coins) coins->SetText(std::to_string(balance));
}

}  // namespace ui
