/*
 * Opens the home screen's settings dialog, fills its switches from the stored preferences, and
 * writes a preference back when its switch moves. Open squeezes the button and then runs
 * OpenAsync, which loads the template and shows the dialog. Start fills the switches and raises
 * initialized last; the value handlers return early until then. After that a handler turns its
 * switch's value into the stored form and passes it to Store.
 */
#include "menus/SettingsDialog.h"

#include "engine/Language.h"

#include "core/Constants.h"
#include "core/GrownUpRules.h"
#include "core/PlayerPreferences.h"
#include "engine/Language.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace menus {

using C = core::Constants;
using P = core::PlayerPreferences;

namespace {

// A switch the template did not set is skipped, so Start still fills the others.
void InitializeToggle(ui::SliderToggle* toggle, int value) {
    if (toggle) toggle->Initialize(static_cast<float>(value));
}

// Rotation is allowed to both landscape sides exactly when it is not locked.
// A desktop does not turn its screen: the engine keeps the wish and the
// switch keeps its value, so a touch device that can turn gets it as set.
void ApplyRotationLock(int lockValue) {
    // Any value above 0 locks: 1 gives false for both sides, 0 gives true for both.
    const bool autoRotate = lockValue <= 0;
    engine::Screen::SetAutoRotation(autoRotate, autoRotate);
}

}  // namespace

// The shade comes up as the squeeze starts; loading waits until the squeeze calls back.
void SettingsDialog::Open(ui::BaseUI* screen, ui::Button* button) {
    if (!screen || !button || screen->IsDialogShowing()) return;
    screen->SetDialogShowing(true);  // a second press during the squeeze is ignored
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, C::BUTTON_SQUEEZE_SCALE, [screen] {
        screen->StartRoutine(OpenAsync(screen));
    }).OnStart([screen] { screen->ShowShadePanel(); });
}

engine::Routine SettingsDialog::OpenAsync(ui::BaseUI* screen) {
    // This is the path the template is registered under, and it is awaited before CreateDialog
    // builds from it.
    co_await engine::Templates::LoadAsync(ui::BaseUI::DialogPath(TEMPLATE));
    auto* dialog = screen->CreateDialog<SettingsDialog>(TEMPLATE);
    if (!dialog) co_return;
    screen->BindClose(dialog);
    screen->ShowDialog(dialog, false);
}

void SettingsDialog::Start() {
    const int frameRate = engine::Prefs::GetInt(P::FRAME_RATE, C::FRAME_RATE_DEFAULT);
    // The switch runs against the stored number: a rate up to LOWER_FRAMERATE shows 1, a higher
    // one shows 0.
    InitializeToggle(saveBatteryToggle, frameRate <= C::LOWER_FRAMERATE ? 1 : 0);
    InitializeToggle(pauseWithBackButtonToggle,
                     engine::Prefs::GetInt(P::PAUSE_WITH_BACK_BUTTON, C::PAUSE_WITH_BACK_BUTTON_DEFAULT));
    InitializeToggle(blockClueToggle, engine::Prefs::GetInt(P::SHOW_BLOCK_CLUE, C::SHOW_BLOCK_CLUE_DEFAULT));
    InitializeToggle(lockScreenToggle,
                     engine::Prefs::GetInt(P::LOCK_SCREEN_ROTATION, C::LOCK_SCREEN_ROTATION_DEFAULT));
    InitializeToggle(inGameHudToggle, engine::Prefs::GetInt(P::SHOW_IN_GAME_HUD, C::SHOW_IN_GAME_HUD_DEFAULT));
    InitializeToggle(showBlockShadowToggle,
                     engine::Prefs::GetInt(P::SHOW_BLOCK_SHADOW, C::SHOW_BLOCK_SHADOW_DEFAULT));
    InitializeToggle(tapToPickUpToggle, engine::Prefs::GetInt(P::TAP_TO_PICK_UP, C::TAP_TO_PICK_UP_DEFAULT));
    InitializeToggle(lessMotionToggle, engine::Prefs::GetInt(P::LESS_MOTION, C::LESS_MOTION_DEFAULT));
    if (core::GrownUpRules::settingsLocked) {
        // Set for this machine by a grown-up: shown as they are, not to be moved here.
        for (ui::SliderToggle* toggle : Toggles())
            if (toggle && toggle->slider) toggle->slider->interactable = false;
        // The dialog keeps no pointer to the language button, so it is looked up by object name;
        // if there is none, this step is skipped.
        if (engine::GameObject* language = GetGameObject()->Find("LanguageButton"))
            if (auto* button = language->GetComponent<ui::Button>()) button->interactable = false;
        engine::Text* note = ui::UiKit::AddLabel("LockedNote", GetGameObject(), {0, -226}, {700, 36}, 24,
                                                 engine::Tr("THESE SETTINGS ARE LOCKED ON THIS COMPUTER"));
        note->color = ui::UiKit::INK;
    }
    // Must stay the last step: raised earlier, a value change while a switch is being filled would
    // write its preference and play the click.
    initialized = true;
}

int SettingsDialog::ValueOf(const ui::SliderToggle* toggle) {
    return toggle && toggle->slider ? static_cast<int>(toggle->slider->Value()) : 0;
}

// Each change is saved on its own, so nothing waits for the dialog to close. The click sounds
// here, so only changes that pass a handler's initialized check are heard.
void SettingsDialog::Store(const char* key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
    clickToggleAudio.Play();
}

void SettingsDialog::SaveBatteryValueChanged() {
    if (!initialized) return;
    // The inverse of the mapping in Start: 1 stores LOWER_FRAMERATE, 0 stores HIGHER_FRAMERATE.
    // Only the preference is written here.
    Store(P::FRAME_RATE, ValueOf(saveBatteryToggle) <= 0 ? C::HIGHER_FRAMERATE : C::LOWER_FRAMERATE);
}

void SettingsDialog::HidePauseButtonValueChanged() {
    if (!initialized) return;
    // Stored as the switch's own 0 or 1; BlockGame::Awake takes any value above 0 as on.
    Store(P::PAUSE_WITH_BACK_BUTTON, ValueOf(pauseWithBackButtonToggle));
}

void SettingsDialog::AutorotateScreenValueChanged() {
    if (!initialized) return;
    // Read once, so the rotation applied and the value stored agree.
    const int v = ValueOf(lockScreenToggle);
    ApplyRotationLock(v);  // at once, without leaving the dialog
    Store(P::LOCK_SCREEN_ROTATION, v);
}

void SettingsDialog::BlockClueValueChanged() {
    if (!initialized) return;
    Store(P::SHOW_BLOCK_CLUE, ValueOf(blockClueToggle));
}

void SettingsDialog::InGameHUDValueChanged() {
    if (!initialized) return;
    Store(P::SHOW_IN_GAME_HUD, ValueOf(inGameHudToggle));
}

void SettingsDialog::TapToPickUpValueChanged() {
    if (!initialized) return;
    Store(P::TAP_TO_PICK_UP, ValueOf(tapToPickUpToggle));
}

void SettingsDialog::LessMotionValueChanged() {
    if (!initialized) return;
    Store(P::LESS_MOTION, ValueOf(lessMotionToggle));
}

void SettingsDialog::ShowBlockShadowValueChanged() {
    if (!initialized) return;
    Store(P::SHOW_BLOCK_SHADOW, ValueOf(showBlockShadowToggle));
}

}  // namespace menus
