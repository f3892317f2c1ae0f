// Each switch of the settings, moved on the home screen, shows in the next
// level: the frame rate, the back key instead of the pause button, the
// landing clue, the coins and hints panels, the pieces' shadows.
#include <string>

#include "../play/GameUIFixture.h"
#include "core/FrameDispatcher.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "menus/SettingsDialog.h"
#include "menus/SettingsDialogTemplate.h"
#include "core/AudioManager.h"
#include "ui/BaseUI.h"
#include "ui/UiKit.h"

namespace {

using core::GameState;
using menus::SettingsDialog;

constexpr int BOARD = 3;

class SettingsEffectsTest : public GameUITest {
protected:
    SettingsEffectsTest() {
        menus::RegisterSettingsDialogTemplate();
        // A home screen with nothing on it but its dialog layers.
        engine::Scenes::Register(core::Constants::SceneName::MainMenu, [this] {
            engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
            engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
            engine::GameObject* canvas = engine::GameObject::Create("HomeCanvas");
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            canvas->AddComponent<engine::Canvas>();
            home = canvas->AddComponent<ui::BaseUI>();
            ui::UiKit::AddDialogLayers(home, canvas);
        });
    }

    // On the home screen, the settings open, the switch tapped once.
    void TapOnHome(ui::SliderToggle* SettingsDialog::*toggle) {
        engine::Scenes::Load(core::Constants::SceneName::MainMenu);
        eng->RunFrames(2);
        auto* dialog = engine::Templates::Instantiate<SettingsDialog>(ui::BaseUI::DialogPath(SettingsDialog::TEMPLATE),
                                                                      home->parentPanel->GetGameObject());
        eng->RunFrame();
        Tap(dialog->*toggle);
        ASSERT_EQ(fake->PlayedSounds().back().path, "sounds/toggle.wav");
    }

public:
    // What a level shows of each switch, read by the table below.
    bool PlaysAtLowerFrameRate() {
        return engine::Application::TargetFrameRate() == core::Constants::LOWER_FRAMERATE;
    }
    bool BackKeyPausesWithoutPauseButton() {
        const bool buttonGone = !Active(Screen()->pauseButton);
        PressBack();
        RunSeconds(0.6f);
        const bool paused = game->GetGameState() == GameState::Paused;
        EXPECT_EQ(buttonGone, paused);
        return buttonGone && paused;
    }
    bool ShowsNoClue() { return !static_cast<play::Board*>(Table().GetBoard())->ShowClue(); }
    bool ShowsNoHud() { return !Active(Screen()->coinsPanel) && !Active(Screen()->hintPanel); }
    bool PiecesHaveShadows() {
        int shadowed = 0;
        for (play::BlockPiece* piece : Pieces()) shadowed += piece->shadowRenderer->GetGameObject()->ActiveSelf() ? 1 : 0;
        EXPECT_TRUE(shadowed == 0 || shadowed == static_cast<int>(Pieces().size()));
        return shadowed > 0;
    }

    ui::BaseUI* home = nullptr;
};

TEST_F(SettingsEffectsTest, EachSwitchShowsInTheNextLevel) {
    struct Case {
        const char* name;
        ui::SliderToggle* SettingsDialog::*toggle;
        // Whether the level shows the switched setting (not on a fresh install).
        bool (SettingsEffectsTest::*switched)();
    };
    const Case cases[] = {
        {"battery saver plays at 30 frames a second", &SettingsDialog::saveBatteryToggle,
         &SettingsEffectsTest::PlaysAtLowerFrameRate},
        {"the back key pauses and the pause button is gone", &SettingsDialog::pauseWithBackButtonToggle,
         &SettingsEffectsTest::BackKeyPausesWithoutPauseButton},
        {"no landing clue", &SettingsDialog::blockClueToggle, &SettingsEffectsTest::ShowsNoClue},
        {"no coins and hints panels", &SettingsDialog::inGameHudToggle, &SettingsEffectsTest::ShowsNoHud},
        {"pieces with shadows", &SettingsDialog::showBlockShadowToggle, &SettingsEffectsTest::PiecesHaveShadows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Start(BOARD, core::LevelMode::Normal), nullptr);
        EXPECT_FALSE((this->*c.switched)()) << "before the switch";
        TapOnHome(c.toggle);
        ASSERT_NE(Start(BOARD, core::LevelMode::Normal), nullptr);
        EXPECT_TRUE((this->*c.switched)()) << "after the switch";
        TapOnHome(c.toggle);  // back as it was, for the next case
    }
}

// The stored rate as play takes it: the two the settings write, a rate no
// part of the game writes, and damaged values kept within the two.
TEST_F(SettingsEffectsTest, PlayRunsAtTheStoredFrameRateWithinTheGamesTwo) {
    const std::pair<int, int> cases[] = {{30, 30}, {60, 60}, {45, 45}, {0, 30}, {-5, 30}, {500, 60}};
    for (const auto& [stored, played] : cases) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        engine::Prefs::SetInt(core::PlayerPreferences::FRAME_RATE, stored);
        ASSERT_NE(Start(BOARD, core::LevelMode::Normal), nullptr);
        EXPECT_EQ(engine::Application::TargetFrameRate(), played);
    }
}

}  // namespace
