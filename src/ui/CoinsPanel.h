#pragma once
// The coin balance in its little panel. It grows with the number of digits
// and rings the cash register when coins come in; spending is silent.
#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "services/SafeInt.h"
#include "core/AudioData.h"

namespace ui {

class CoinsPanel : public engine::Component {
public:
    engine::Text* coins = nullptr;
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
