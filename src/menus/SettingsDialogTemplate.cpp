#include "menus/SettingsDialogTemplate.h"

#include "engine/Language.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/LanguagePicker.h"
#include "menus/SettingsDialog.h"
#include "ui/BaseUI.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

using ui::UiKit::AddIcon;
using ui::UiKit::AddLabel;
using ui::UiKit::AddRect;

constexpr engine::Vec2 DIALOG_SIZE{880, 500};
constexpr engine::Vec2 ROW_SIZE{410, 88};
// Wide and tall enough for a small finger anywhere on it.
constexpr engine::Vec2 SWITCH_SIZE{132, 72};
// In a track 72 high, a knob of 62 leaves 5 above and below.
constexpr float KNOB = 62;

constexpr engine::Color TRACK_OFF{0.78f, 0.8f, 0.85f, 1};
constexpr engine::Color TRACK_ON{0.24f, 0.77f, 0.36f, 1};
constexpr engine::Color ROW_FACE{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color ROW_EDGE{0.99f, 0.86f, 0.64f, 1};

engine::Image* AddShape(const char* name, engine::GameObject* parent, engine::Vec2 size, engine::Color fill,
                        engine::Color edge) {
    auto* image = AddRect(name, parent, {0.5f, 0.5f}, {}, size)->AddComponent<engine::Image>();
    // A corner radius of half the height rounds the ends fully, which gives the fill the same
    // outline as the track.
    image->sprite.svgText = ui::UiKit::RoundedRectSvg(size, size.y * 0.5f, fill, edge, 4);
    return image;
}

// An on/off switch: a grey track, a green one over it while on, and a knob
// that sits left when off and right when on. A tap anywhere on it flips it.
ui::SliderToggle* AddSwitch(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* track = AddRect("Switch", parent, {0.5f, 0.5f}, position, SWITCH_SIZE);
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->sprite.svgText =
        ui::UiKit::RoundedRectSvg(SWITCH_SIZE, SWITCH_SIZE.y * 0.5f, TRACK_OFF, {0.62f, 0.64f, 0.7f, 1}, 4);
    engine::Image* fill = AddShape("Fill", track, SWITCH_SIZE, TRACK_ON, {0.16f, 0.6f, 0.27f, 1});
    // The knob's centre moves between the two ends of this inner strip.
    const float knobInset = SWITCH_SIZE.y;
    // The strip is 132 - 72 = 60 wide, so the knob's centre runs from -30 to 30. With a radius of
    // 31 its edge stops at 61, which is 5 short of the track's end at 66.
    engine::GameObject* knobArea =
        AddRect("KnobArea", track, {0.5f, 0.5f}, {}, {SWITCH_SIZE.x - knobInset, SWITCH_SIZE.y});
    engine::GameObject* knob = AddRect("Knob", knobArea, {0.0f, 0.5f}, {}, {KNOB, KNOB});
    auto* knobImage = knob->AddComponent<engine::Image>();

    auto* slider = track->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 1;
    // With the range 0 to 1 this leaves just two positions, so the truncation in
    // SettingsDialog::ValueOf loses nothing.
    slider->wholeNumbers = true;
    slider->handleRect = knob->Rect();
    auto* toggle = track->AddComponent<ui::SliderToggle>();
    toggle->slider = slider;
    toggle->handleImage = knobImage;
    toggle->fillArea = fill->GetGameObject();
    toggle->onSprite.path = "sprites/ui/switch_on.svg";
    toggle->offSprite.path = "sprites/ui/switch_off.svg";
    return toggle;
}

// One setting: its picture, a short name, and its switch, on a white card.
ui::SliderToggle* AddSetting(SettingsDialog* dialog, engine::Vec2 position, const char* name, const char* icon,
                             const char* label, void (SettingsDialog::*handler)()) {
    engine::GameObject* row = AddRect(name, dialog->GetGameObject(), {0.5f, 0.5f}, position, ROW_SIZE);
    row->AddComponent<engine::Image>()->sprite.svgText = ui::UiKit::RoundedRectSvg(ROW_SIZE, 26, ROW_FACE, ROW_EDGE, 4);
    // Read right to left, a row starts at its right: picture, name, then the switch.
    const float side = engine::Language::RightToLeft() ? -1.0f : 1.0f;
    AddIcon("Icon", row, {side * (-ROW_SIZE.x * 0.5f + 56), 0}, {80, 80}, icon);
    engine::Text* text = AddLabel("Label", row, {side * -20, 0}, {140, ROW_SIZE.y - 12}, 24, engine::Tr(label));
    text->alignment = engine::TextAlign::MiddleLeft;
    ui::SliderToggle* toggle = AddSwitch(row, {side * (ROW_SIZE.x * 0.5f - SWITCH_SIZE.x * 0.5f - 16), 0});
    toggle->slider->onValueChanged.Subscribe([dialog, handler](float) { (dialog->*handler)(); }, dialog);
    return toggle;
}

engine::GameObject* BuildSettingsDialog(engine::GameObject* parent) {
    engine::GameObject* root = ui::UiKit::AddPanel("SettingsDialog", parent, DIALOG_SIZE)->GetGameObject()->Parent();
    auto* dialog = root->AddComponent<SettingsDialog>();
    dialog->clickToggleAudio = {"sounds/toggle.wav", 1};
    AddIcon("Gear", root, {-135, 202}, {70, 70}, "sprites/ui/settings_gear.svg");
    engine::Text* title = AddLabel("Title", root, {50, 202}, {260, 64}, 40, engine::Tr("SETTINGS"));
    title->alignment = engine::TextAlign::MiddleLeft;

    // Play on the left (what the child sees), the device on the right.
    // (Mirrored for a language read right to left, where the eye starts on the right.)
    const float side = engine::Language::RightToLeft() ? -1.0f : 1.0f;
    const float left = side * (-DIALOG_SIZE.x * 0.25f + 6), right = side * (DIALOG_SIZE.x * 0.25f - 6);
    constexpr float TOP = 115, MIDDLE = 23, LOWER = -69, BOTTOM = -161;
    dialog->blockClueToggle = AddSetting(dialog, {left, TOP}, "Clue", "sprites/ui/setting_clue.svg", engine::Msg("LANDING CLUE"),
                                         &SettingsDialog::BlockClueValueChanged);
    dialog->showBlockShadowToggle = AddSetting(dialog, {left, MIDDLE}, "Shadow", "sprites/ui/setting_shadow.svg",
                                               engine::Msg("PIECE SHADOWS"), &SettingsDialog::ShowBlockShadowValueChanged);
    dialog->inGameHudToggle = AddSetting(dialog, {left, LOWER}, "Hud", "sprites/ui/setting_hud.svg",
                                         engine::Msg("COINS AND HINTS"), &SettingsDialog::InGameHUDValueChanged);
    dialog->saveBatteryToggle = AddSetting(dialog, {right, TOP}, "Battery", "sprites/ui/setting_battery.svg",
                                           engine::Msg("SAVE BATTERY"), &SettingsDialog::SaveBatteryValueChanged);
    dialog->pauseWithBackButtonToggle =
        AddSetting(dialog, {right, MIDDLE}, "BackKey", "sprites/ui/setting_back_key.svg", engine::Msg("BACK KEY PAUSES"),
                   &SettingsDialog::HidePauseButtonValueChanged);
    dialog->lockScreenToggle = AddSetting(dialog, {right, LOWER}, "Rotation", "sprites/ui/setting_rotation.svg",
                                          engine::Msg("LOCK ROTATION"), &SettingsDialog::AutorotateScreenValueChanged);
    // For children who cannot drag, or who are upset by movement.
    dialog->tapToPickUpToggle = AddSetting(dialog, {left, BOTTOM}, "TapToPickUp", "sprites/ui/setting_tap.svg",
                                           engine::Msg("TAP TO PICK UP"), &SettingsDialog::TapToPickUpValueChanged);
    dialog->lessMotionToggle = AddSetting(dialog, {right, BOTTOM}, "LessMotion", "sprites/ui/setting_motion.svg",
                                          engine::Msg("LESS MOTION"), &SettingsDialog::LessMotionValueChanged);
    AddLanguagePicker(dialog, root, {-305, 203}, DIALOG_SIZE);
    dialog->closeButton = ui::UiKit::AddCornerClose(root, DIALOG_SIZE);
    return root;
}

}  // namespace

void RegisterSettingsDialogTemplate() {
    // The path is built from the same TEMPLATE constant that OpenAsync uses, so the two cannot
    // drift apart.
    engine::Templates::Register(ui::BaseUI::DialogPath(SettingsDialog::TEMPLATE), BuildSettingsDialog);
}

}  // namespace menus
