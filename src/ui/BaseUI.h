#pragma once
// Base of the three screen controllers (home, board selection, in-game). It
// owns what every screen shares: dialogs loaded by name from "UI/Dialogs/",
// shown over a translucent shade, closed again, the message dialog, and the
// free-coins offers.
//
// isDialogShowing is the one guard against overlapping dialogs: every input
// handler of a screen returns at once while it is set. It is set as soon as an
// opening begins (already when its press is accepted, not only once the dialog
// is on screen, so a second press during the squeeze or the load is ignored)
// and cleared only when the shade has faded out after the close.
#include <functional>
#include <string>
#include <string_view>

#include "core/BaseComponent.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "core/AudioData.h"
#include "ui/BaseDialog.h"

namespace ui {

class Button;
class CoinOfferDialog;
class ScreenTransition;

class BaseUI : public core::BaseComponent {
public:
    static constexpr float SHADE_OPACITY = 0.3f;
    static constexpr float SHADE_FADE_TIME = 0.2f;
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float POP_UP_START_SCALE = 0.1f;

    // Configured with the screen.
    engine::RectTransform* parentPanel = nullptr;  // dialogs are made in it
    engine::Image* shadePanel = nullptr;           // under the dialogs, over the screen
    ScreenTransition* screenTransition = nullptr;  // the scene's curtain
    core::AudioData showWindowAudio;                     // when a dialog starts to appear
    core::AudioData clickToggleAudio;                    // toggles of the derived screens

    ScreenTransition* GetScreenTransition() const { return screenTransition; }
    bool IsInitialized() const { return isInitialized; }
    void SetInitialized(bool value) { isInitialized = value; }
    virtual bool IsLoading() const { return loading; }
    virtual void SetLoading(bool value) { loading = value; }
    bool IsDialogShowing() const { return isDialogShowing; }
    void SetDialogShowing(bool value) { isDialogShowing = value; }

    void Awake() override;

    // The caller has shown the shade panel (see ShowShadePanel).
    void ShowMessageDialog(const std::string& title, const std::string& msg);
    // The standard close: press animation on the close button, then the dialog
    // goes, the shade fades out, and input comes back.
    virtual void CloseDialog(BaseDialog* dialog);
    // The coins offer beside the balance; bound to that button.
    virtual void OpenStoreDialog(Button* button);
    virtual engine::Routine OpenStoreDialogAsync();
    // The offer the hint button opens when coins are short; the caller has
    // shown the shade.
    virtual engine::Routine OpenFreeCoinsDialogAsync();
    // Pops it up from a tenth of its size, or slides it in from a random side.
    void ShowDialog(BaseDialog* dialog, bool scaledPopUp);
    void ShowShadePanel();
    void HideShadePanel(std::function<void()> onComplete = nullptr);

    // --- for the screens' own dialogs

    static std::string DialogPath(std::string_view name);
    // Makes the dialog `name` in parentPanel once its template load is done.
    // A template that is missing or is not a T shows nothing: the shade fades
    // out, isDialogShowing clears, and the result is null.
    template <class T>
    T* CreateDialog(std::string_view name) {
        return dynamic_cast<T*>(CreateDialogOf(name, [](engine::GameObject* root) -> BaseDialog* {
            return root->GetComponent<T>();
        }));
    }
    // Press animation on the dialog's close button, then the dialog is
    // destroyed and `then` runs. Ignored when the dialog is already closing.
    void CloseDialogThen(BaseDialog* dialog, std::function<void()> then);
    // Binds the close button to this screen's CloseDialog.
    void BindClose(BaseDialog* dialog);

protected:
    engine::Routine OnMessageShowAsync(std::string title, std::string msg);
    // What the watch button of both offers does, after its press animation.
    void OnRewardedOffer(CoinOfferDialog* offer);
    // The close and offer buttons of a coins offer, then the slide-in.
    void PresentCoinOffer(CoinOfferDialog* offer);
    // Shade fades out, then input comes back.
    void EndDialog();

    bool loading = false;

private:
    BaseDialog* CreateDialogOf(std::string_view name, BaseDialog* (*find)(engine::GameObject*));
    bool isInitialized = false;
    bool isDialogShowing = false;
    engine::Tween shadeFade;
};

}  // namespace ui
