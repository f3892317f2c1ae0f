// The menus by keys alone: a clearly marked focus walked with Tab and the
// arrows, Enter presses what it marks, Escape goes back, from the home screen
// to a level and back home; a grown-ups' button wants the key held.
#include "MenusFixture.h"
#include "engine/Input.h"
#include "menus/BoardButton.h"
#include "menus/LevelModeButton.h"
#include "menus/SelectBoardUI.h"
#include "menus/SettingsDialogTemplate.h"
#include "ui/KeyFocus.h"

namespace {

using engine::Key;
using menustest::MenusTest;

class KeyWalkTest : public MenusTest {
protected:
    void Key(engine::Key key) {
        platform->KeyDown(key);
        eng->RunFrame();
        platform->KeyUp(key);
        eng->RunFrames(2);
    }
    static ui::KeyFocus* Focus() {
        for (engine::Canvas* canvas : engine::Canvas::All())
            if (auto* focus = canvas->GetGameObject()->GetComponent<ui::KeyFocus>()) return focus;
        return nullptr;
    }
    // Tab until the focus is on the object (at most once round).
    bool TabTo(engine::GameObject* object) {
        for (int i = 0; i < 40; ++i) {
            if (Focus() && Focus()->Focused() == object) return true;
            Key(Key::Next);
        }
        return false;
    }
    static bool FrameShownOn(engine::GameObject* object) {
        engine::GameObject* frame = object->Find("KeyFocus");
        return frame && frame->ActiveInHierarchy();
    }
};

TEST_F(KeyWalkTest, FromTheHomeScreenToALevelAndBackByKeysAlone) {
    menus::HomeUI* home = LoadHome();
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->Focused(), nullptr) << "no frame until a key is used";
    Key(Key::Next);
    ASSERT_NE(Focus()->Focused(), nullptr);
    EXPECT_TRUE(FrameShownOn(Focus()->Focused())) << "the focus is seen";
    EXPECT_GE(Focus()->Reachable().size(), 8u) << "every button of the home screen is reached";

    // The arrows go to the neighbour that way.
    engine::GameObject* normal = home->levelNormalButton->GetGameObject();
    ASSERT_TRUE(TabTo(normal));
    Key(Key::Right);
    EXPECT_EQ(Focus()->Focused(), home->levelHardButton->GetGameObject());
    Key(Key::Left);
    ASSERT_EQ(Focus()->Focused(), normal);
    Key(Key::Press);
    ASSERT_TRUE(eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == "SelectBoard"; }));
    RunSeconds(1);

    menus::SelectBoardUI* boards = menus::SelectBoardUI::Current();
    ASSERT_NE(boards, nullptr);
    engine::GameObject* first = nullptr;
    for (engine::GameObject* object : Focus()->Reachable())
        if (auto* b = object->GetComponent<menus::BoardButton>(); b && b->boardIndex == 0) first = object;
    ASSERT_NE(first, nullptr) << "the open board is reached";
    ASSERT_TRUE(TabTo(first));
    Key(Key::Press);
    EXPECT_TRUE(eng->UpdateUntil(120, [this] { return gameScenes == 1; })) << "the level starts";

    // Back from the boards (the level has its own way back, its pause panel), then home.
    LoadSelection(core::LevelMode::Normal, 0);
    RunSeconds(1);
    platform->PressBack();
    EXPECT_TRUE(eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == "MainMenu"; }));
}

TEST_F(KeyWalkTest, AGrownUpsButtonOpensOnlyForAKeyHeldThreeSeconds) {
    menus::RegisterSettingsDialogTemplate();
    menus::HomeUI* home = LoadHome();
    ASSERT_TRUE(TabTo(home->settingsButton->GetGameObject()));
    Key(Key::Press);
    RunSeconds(1);
    EXPECT_FALSE(home->IsDialogShowing()) << "a short press is not enough";
    platform->KeyDown(Key::Press);
    RunSeconds(ui::GrownUpButton::HOLD_TIME + 0.2f);
    platform->KeyUp(Key::Press);
    RunSeconds(1);
    EXPECT_TRUE(home->IsDialogShowing());
    // The dialog's controls are now the only ones reached; the ones under it are not.
    for (engine::GameObject* object : Focus()->Reachable()) EXPECT_NE(object, home->levelNormalButton->GetGameObject());
}

TEST_F(KeyWalkTest, WhenTheFocusedButtonGoesAwayTheNearestTakesOver) {
    menus::HomeUI* home = LoadHome();
    ASSERT_TRUE(TabTo(home->saveButton->GetGameObject()));
    home->saveButton->GetGameObject()->SetActive(false);
    Key(Key::Right);
    ASSERT_NE(Focus()->Focused(), nullptr);
    EXPECT_NE(Focus()->Focused(), home->saveButton->GetGameObject());
    EXPECT_TRUE(FrameShownOn(Focus()->Focused()));
}

}  // namespace
