#pragma once
// The two offers of free coins for watching a rewarded advertisement: the one
// the hint button opens when coins are short, and the one beside the balance.
// Both show how many coins a viewing gives and have one button that starts it.
#include <string>

#include "core/Constants.h"
#include "engine/ui/Graphic.h"
#include "ui/BaseDialog.h"

namespace ui {

class CoinOfferDialog : public BaseDialog {
public:
    engine::Text* coinsText = nullptr;

    // The button that starts the advertisement.
    virtual Button* OfferButton() const = 0;

    void ShowReward() {
        if (coinsText) coinsText->SetText("+" + std::to_string(core::Constants::REWARD_COINS));
    }
    void OnDestroy() override {
        RemoveOfferListeners();
        BaseDialog::OnDestroy();
    }

protected:
    virtual void RemoveOfferListeners() = 0;
};

class FreeCoinsDialog : public CoinOfferDialog {
public:
    engine::Handle<Button> watchAdButton;

    Button* OfferButton() const override { return watchAdButton.Get(); }
    void Awake() override { ShowReward(); }

protected:
    void RemoveOfferListeners() override { RemoveListeners(watchAdButton); }
};

class StoreDialog : public CoinOfferDialog {
public:
    engine::Handle<Button> freeCoinsButton;

    Button* OfferButton() const override { return freeCoinsButton.Get(); }

protected:
    void RemoveOfferListeners() override { RemoveListeners(freeCoinsButton); }
};

}  // namespace ui
