#pragma once
// The home screen's settings: eight switches, one stored preference each. The
// switches start from the stored values without writing anything or making a
// sound; a switch the player moves writes its preference, saves the store at
// once and clicks. Play reads the new values when it builds its next level.
#include <array>

#include "engine/Routine.h"
#include "core/AudioData.h"
#include "ui/BaseDialog.h"
#include "ui/SliderToggle.h"

namespace ui {
class BaseUI;
class Button;
}  // namespace ui

namespace menus {

class SettingsDialog : public ui::BaseDialog {
public:
    static constexpr const char* TEMPLATE = "SettingsDialog";

    // Configured on the template.
    core::AudioData clickToggleAudio;
    ui::SliderToggle* saveBatteryToggle = nullptr;
    ui::SliderToggle* pauseWithBackButtonToggle = nullptr;
    ui::SliderToggle* lockScreenToggle = nullptr;
    ui::SliderToggle* blockClueToggle = nullptr;
    ui::SliderToggle* inGameHudToggle = nullptr;
    ui::SliderToggle* showBlockShadowToggle = nullptr;
    ui::SliderToggle* tapToPickUpToggle = nullptr;
    ui::SliderToggle* lessMotionToggle = nullptr;

    // The home screen's settings button: the standard opening (ignored while a
    // dialog is up; squeeze with the shade, then the slide-in).
    static void Open(ui::BaseUI* screen, ui::Button* button);

    bool IsInitialized() const { return initialized; }

    void Start() override;

    // Bound on the template to each switch's value change.
    void SaveBatteryValueChanged();
    void HidePauseButtonValueChanged();
    void AutorotateScreenValueChanged();
    void BlockClueValueChanged();
    void InGameHUDValueChanged();
    void ShowBlockShadowValueChanged();
    void TapToPickUpValueChanged();
    void LessMotionValueChanged();

private:
    static engine::Routine OpenAsync(ui::BaseUI* screen);
    // The switch's value as a whole number (truncated); 0 without a switch.
    static int ValueOf(const ui::SliderToggle* toggle);
    std::array<ui::SliderToggle*, 8> Toggles() const {
        return {saveBatteryToggle, pauseWithBackButtonToggle, lockScreenToggle, blockClueToggle,
                inGameHudToggle,   showBlockShadowToggle,     tapToPickUpToggle, lessMotionToggle};
    }
    void Store(const char* key, int value);

    bool initialized = false;
};

}  // namespace menus
