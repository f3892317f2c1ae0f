/*
 * Takes a dialog through its life over a screen: load the template, build it under parentPanel,
 * bind its buttons, show it, then destroy it and fade the shade. The opening routines set
 * isDialogShowing before they wait for the load, and EndDialog clears it once the shade is gone.
 * The button callbacks hold a dialog by handle, not by pointer, because it may be destroyed before
 * they run.
 */
#include "ui/BaseUI.h"

#include "engine/Language.h"
#include "core/Constants.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "services/AdsManager.h"
#include "ui/Button.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/MessageDialog.h"
#include "ui/Utils.h"
#include "core/Motion.h"

namespace ui {

using tessera::services::AdsManager;

void BaseUI::Awake() {
    BaseComponent::Awake();
    // With vertical sync on, the frame-rate targets of the screens would not take effect.
    if (engine::Application::VSync()) engine::Application::SetVSync(false);
}

std::string BaseUI::DialogPath(std::string_view name) {
    return std::string(core::Constants::ResourceAddress::UIDialogs) + std::string(name);
}

// `find` is called only on a non-null root, so the lambda from CreateDialog can use it unchecked.
// When the object lacks the wanted component it is destroyed again, and EndDialog has already been
// called, so a caller that gets null only has to return.
BaseDialog* BaseUI::CreateDialogOf(std::string_view name, BaseDialog* (*find)(engine::GameObject*)) {
    engine::GameObject* root = engine::Templates::Instantiate(DialogPath(name), parentPanel->GetGameObject());
    BaseDialog* dialog = root ? find(root) : nullptr;
    if (!dialog) {
        engine::Destroy(root);
        EndDialog();  // nothing to show: no dead end behind a shade
    }
    return dialog;
}

// Input stays blocked for another SHADE_FADE_TIME (0.2) after this call, because the flag clears
// in the fade's completion callback.
void BaseUI::EndDialog() {
    HideShadePanel([this] { isDialogShowing = false; });
}

void BaseUI::ShowShadePanel() {
    engine::GameObject* shade = shadePanel->GetGameObject();
    shadeFade = engine::Tweens::Alpha(shadePanel, SHADE_OPACITY, SHADE_FADE_TIME).OnStart([shade] {
        shade->SetActive(true);
    });
}

void BaseUI::HideShadePanel(std::function<void()> onComplete) {
    // A fade-in still running would end opaque after this fade-out.
    shadeFade.Cancel();
    engine::GameObject* shade = shadePanel->GetGameObject();
    shadeFade = engine::Tweens::Alpha(shadePanel, 0, SHADE_FADE_TIME)
                    .OnComplete([shade, onComplete = std::move(onComplete)] {
                        // Switched off only after the fade, and before the callback, so
                        // `onComplete` runs with the shade already inactive.
                        shade->SetActive(false);
                        if (onComplete) onComplete();
                    });
}

void BaseUI::ShowDialog(BaseDialog* dialog, bool scaledPopUp) {
    isDialogShowing = true;
    engine::GameObject* object = dialog->GetGameObject();
    // A local copy, so the start callbacks below carry the sound themselves and need no `this`.
    const core::AudioData sound = showWindowAudio;
    if (core::Motion::Less()) {
        // It is simply there, where it rests.
        sound.Play();
        return;
    }
    if (scaledPopUp) {
        object->GetTransform().SetLocalScale({POP_UP_START_SCALE, POP_UP_START_SCALE, 1});
        engine::Tweens::Scale(object, {1, 1, 1}, SHOW_TIME)
            .SetEase(engine::Ease::Spring)
            .OnStart([sound] { sound.Play(); });
        return;
    }
    // Just outside the panel on one of its four sides, chosen anew each time.
    const engine::Vec2 rest = dialog->AnchoredPosition();
    const engine::Vec2 parentSize = parentPanel->Size();
    const engine::Vec2 size = dialog->Rect()->Size();
    // Half of both widths puts the dialog edge to edge with the panel when both are centred. In a
    // panel 1000 wide, a dialog 520 wide starts at x = 760 and covers 500 to 1020, just past the
    // panel's edge at 500.
    const float outX = (parentSize.x + size.x) * 0.5f;
    const float outY = (parentSize.y + size.y) * 0.5f;
    const engine::Vec2 starts[] = {{-outX, rest.y}, {outX, rest.y}, {rest.x, outY}, {rest.x, -outY}};
    // `starts` has four entries, so this relies on Range(0, 4) leaving out 4.
    dialog->Rect()->anchoredPosition = starts[engine::Random::Range(0, 4)];
    engine::Tweens::MoveAnchored(dialog->Rect(), rest, SHOW_TIME)
        .SetEase(engine::Ease::Spring)
        .OnStart([sound] { sound.Play(); });
}

// MarkClosing comes before the press animation, so a second press during the squeeze returns at
// the first check. For a null or already closing dialog `then` is dropped, not run.
void BaseUI::CloseDialogThen(BaseDialog* dialog, std::function<void()> then) {
    if (!dialog || dialog->IsClosing()) return;
    dialog->MarkClosing();
    engine::Handle<BaseDialog> handle = dialog;
    auto finish = [handle, then = std::move(then)] {
        // The dialog may have gone during the squeeze; `then` still runs, so a close that ends in
        // EndDialog still gives input back.
        engine::Destroy(handle.Get() ? handle->GetGameObject() : nullptr);
        if (then) then();
    };
    Button* close = dialog->closeButton.Get();
    // Without a close button there is nothing to animate, so the dialog goes at once.
    if (!close) {
        finish();
        return;
    }
    Utils::ButtonPressed(close->Rect(), close->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, std::move(finish));
}

void BaseUI::CloseDialog(BaseDialog* dialog) {
    CloseDialogThen(dialog, [this] { EndDialog(); });
}

void BaseUI::BindClose(BaseDialog* dialog) {
    engine::Handle<BaseDialog> handle = dialog;
    if (Button* close = dialog->closeButton.Get())
        close->onButtonPressed.Subscribe([this, handle] {
            if (BaseDialog* d = handle.Get()) CloseDialog(d);
        });
}

void BaseUI::ShowMessageDialog(const std::string& title, const std::string& msg) {
    StartRoutine(OnMessageShowAsync(title, msg));
}

// The strings are taken by value because they are used after the co_await, when references to the
// caller's strings could dangle.
engine::Routine BaseUI::OnMessageShowAsync(std::string title, std::string msg) {
    isDialogShowing = true;
    co_await engine::Templates::LoadAsync(DialogPath("MessageDialog"));
    auto* dialog = CreateDialog<MessageDialog>("MessageDialog");
    if (!dialog) co_return;
    if (dialog->title) dialog->title->SetText(title);
    if (dialog->message) dialog->message->SetText(msg);
    BindClose(dialog);
    ShowDialog(dialog, true);
}

void BaseUI::OpenStoreDialog(Button* button) {
    if (isDialogShowing || !isInitialized) return;
    isDialogShowing = true;
    Utils::ButtonPressed(button->Rect(), button->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [this] {
        StartRoutine(OpenStoreDialogAsync());
    }).OnStart([this] { ShowShadePanel(); });
}

engine::Routine BaseUI::OpenStoreDialogAsync() {
    // Already set when OpenStoreDialog led here; this covers a caller that starts the routine
    // directly.
    isDialogShowing = true;
    co_await engine::Templates::LoadAsync(DialogPath("StoreDialog"));
    auto* dialog = CreateDialog<StoreDialog>("StoreDialog");
    if (!dialog) co_return;
    // StoreDialog has no Awake that fills in the amount, unlike FreeCoinsDialog.
    dialog->ShowReward();
    PresentCoinOffer(dialog);
}

engine::Routine BaseUI::OpenFreeCoinsDialogAsync() {
    isDialogShowing = true;
    co_await engine::Templates::LoadAsync(DialogPath("FreeCoinsDialog"));
    auto* dialog = CreateDialog<FreeCoinsDialog>("FreeCoinsDialog");  // it shows its +50 itself
    if (!dialog) co_return;
    PresentCoinOffer(dialog);
}

void BaseUI::PresentCoinOffer(CoinOfferDialog* offer) {
    BindClose(offer);
    engine::Handle<BaseDialog> handle = offer;
    if (Button* watch = offer->OfferButton())
        watch->onButtonPressed.Subscribe([this, handle, watch] {
            auto* d = static_cast<CoinOfferDialog*>(handle.Get());
            // The closing mark is shared with CloseDialogThen, so whichever of the two buttons is
            // pressed first wins and the other does nothing.
            if (!d || d->IsClosing()) return;
            d->MarkClosing();
            Utils::ButtonPressed(watch->Rect(), watch->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE,
                                 [this, handle] {
                                     if (auto* offerDialog = static_cast<CoinOfferDialog*>(handle.Get()))
                                         OnRewardedOffer(offerDialog);
                                 });
        });
    ShowDialog(offer, false);
}

void BaseUI::OnRewardedOffer(CoinOfferDialog* offer) {
    engine::Destroy(offer->GetGameObject());  // no close animation: the advertisement takes over
    AdsManager* ads = AdsManager::Instance();
    // A missing manager and a video that is not ready are treated alike: both lead to the message.
    if (ads && ads->IsRewardedVideoReady()) {
        ads->ShowRewardedVideo();
        // Called as soon as ShowRewardedVideo returns; the outcome of the viewing is not looked at
        // here, and no coins are added.
        EndDialog();
        return;
    }
    // The message takes the offer's place under the same shade and flag.
    ShowMessageDialog(engine::Tr(Messages::INFORMATION_TITLE), engine::Tr(Messages::REWARDED_AD_NOT_AVAILABLE));
}

}  // namespace ui
