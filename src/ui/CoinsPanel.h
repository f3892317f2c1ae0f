#pragma once
// The coin balance in its little panel. It grows with the number of digits
// and rings the cash register when coins come in; spending is silent.
#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "services/SafeInt.h"
#include "core/AudioData.h"

namespace ui {

class BaseUI;
class Button;

class CoinsPanel : public engine::Component {
public:
    static constexpr engine::Vec2 SIZE{100, 44};

    // The panel as every screen shows it: the balance, the coin, and a "+" on
    // its left end that opens the store's free-coins offer on `screen`. Its
    // pivot is where it stays as it grows.
    static CoinsPanel* Add(BaseUI* screen, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pivot,
                           engine::Vec2 position);

    engine::Text* coins = nullptr;
    Button* storeButton = nullptr;  // the "+"
    core::AudioData cashRegister;

    // Panel width in canvas units for a balance: room for up to two digits,
    // then 20 more for each digit.
    static float WidthFor(int balance);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnGameDataLoaded();
    void OnCoinBalanceChanged(tessera::services::SafeInt change);
    void ShowBalance();
};

}  // namespace ui
