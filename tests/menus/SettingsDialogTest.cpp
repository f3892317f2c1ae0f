// The settings dialog: switches set up from the stored values without a write
// or a sound, each switch writing, saving and clicking, the rotation lock
// applied at once, and a template a small finger can use.
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "core/Constants.h"
#include "core/GrownUpRules.h"
#include "ui/Button.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using C = core::Constants;
using P = core::PlayerPreferences;
using menus::SettingsDialog;

// The tests count plays of this path: opening the dialog must add none, and a tap on an unlocked
// switch must add one.
constexpr const char* TOGGLE_SOUND = "sounds/toggle.wav";

using ToggleField = ui::SliderToggle* SettingsDialog::*;

// Ties a stored key to the dialog field that shows it. The field is a pointer to member, so one
// table serves any dialog instance, applied as dialog->*field.
struct Switch {
    const char* key;
    ToggleField toggle;
};
// The order matters: the defaults test reads its expected array by the same index, so a row added
// or moved here needs the same change there, or the loop compares wrong pairs or reads past that
// array's end.
const Switch SWITCHES[] = {
    {P::FRAME_RATE, &SettingsDialog::saveBatteryToggle},
    {P::PAUSE_WITH_BACK_BUTTON, &SettingsDialog::pauseWithBackButtonToggle},
    {P::LOCK_SCREEN_ROTATION, &SettingsDialog::lockScreenToggle},
    {P::SHOW_BLOCK_CLUE, &SettingsDialog::blockClueToggle},
    {P::SHOW_IN_GAME_HUD, &SettingsDialog::inGameHudToggle},
    {P::SHOW_BLOCK_SHADOW, &SettingsDialog::showBlockShadowToggle},
    {P::TAP_TO_PICK_UP, &SettingsDialog::tapToPickUpToggle},
    {P::LESS_MOTION, &SettingsDialog::lessMotionToggle},
};

class SettingsDialogTest : public menustest::MenusScene {
protected:
    static float ValueOf(SettingsDialog* dialog, ToggleField field) { return (dialog->*field)->slider->Value(); }
    // Asks for two signs at once, the fill area active and the handle wearing its on picture. A
    // switch with one of them set and the other not therefore reads as off.
    static bool ShowsOn(SettingsDialog* dialog, ToggleField field) {
        ui::SliderToggle* t = dialog->*field;
        return t->fillArea->ActiveInHierarchy() && t->handleImage->sprite.path == t->onSprite.path;
    }
    // Presses through the UI and then lets 0.1 s of game time pass, so the caller looks at the
    // state after the press has been handled.
    void TapSwitch(SettingsDialog* dialog, ToggleField field) {
        Tap((dialog->*field)->GetGameObject());
        RunUntilTime(engine::Time::Now() + 0.1f);
    }
};

TEST_F(SettingsDialogTest, AFreshInstallShowsTheDefaultsAndOpeningWritesAndPlaysNothing) {
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsInitialized());
    // Battery saver off (60 in play), back key off, rotation locked, clue on, HUD on, shadows off,
    // dragging (not tapping) to pick up, full motion.
    const bool expected[] = {false, false, true, true, true, false, false, false};
    for (size_t i = 0; i < std::size(SWITCHES); ++i) {
        SCOPED_TRACE(SWITCHES[i].key);
        EXPECT_EQ(ValueOf(dialog, SWITCHES[i].toggle), expected[i] ? 1.0f : 0.0f);
        EXPECT_EQ(ShowsOn(dialog, SWITCHES[i].toggle), expected[i]);
        // An absent key tells a default that is merely shown from one that was written: both would
        // give the same switch, but writing would leave the key behind.
        EXPECT_FALSE(engine::Prefs::HasKey(SWITCHES[i].key));
    }
    EXPECT_EQ(PlayCount(TOGGLE_SOUND), 0);
    // The text is also empty when there is no file at all, since a stream that failed to open
    // yields no characters. Either way nothing was saved.
    EXPECT_TRUE(PrefsFileText().empty());
    // With nothing stored, GetInt hands back its second argument, so these two lines pin the
    // default constants themselves: 1 for the sound and 0 for the automatic sign-in.
    EXPECT_EQ(engine::Prefs::GetInt(P::SOUND, C::SOUND_DEFAULT), 1);
    EXPECT_EQ(engine::Prefs::GetInt(P::AUTO_SIGN_IN_GAME_SERVICES, C::AUTO_SIGN_IN_GAME_SERVICES_DEFAULT), 0);
}

// Stored values, some no part of the game ever writes: each switch shows what
// the rules make of it, and nothing stored changes by opening.
TEST_F(SettingsDialogTest, StoredValuesShowAsTheRulesSayAndStayAsTheyAre) {
    struct Case {
        const char* key;
        int stored;
        ToggleField toggle;
        bool on;
    };
    // The battery switch is on for 30 and for -5, which play takes as 30, but off for 45, which is
    // played as it stands. Among the plain switches 7 counts as on, while 0, -1 and -3 count as
    // off.
    const Case cases[] = {
        {P::FRAME_RATE, 30, &SettingsDialog::saveBatteryToggle, true},
        {P::FRAME_RATE, 60, &SettingsDialog::saveBatteryToggle, false},
        {P::FRAME_RATE, 45, &SettingsDialog::saveBatteryToggle, false},
        {P::FRAME_RATE, -5, &SettingsDialog::saveBatteryToggle, true},
        {P::PAUSE_WITH_BACK_BUTTON, -1, &SettingsDialog::pauseWithBackButtonToggle, false},
        {P::PAUSE_WITH_BACK_BUTTON, 1, &SettingsDialog::pauseWithBackButtonToggle, true},
        {P::LOCK_SCREEN_ROTATION, 0, &SettingsDialog::lockScreenToggle, false},
        {P::SHOW_BLOCK_CLUE, 7, &SettingsDialog::blockClueToggle, true},
        {P::SHOW_IN_GAME_HUD, 0, &SettingsDialog::inGameHudToggle, false},
        {P::SHOW_BLOCK_SHADOW, -3, &SettingsDialog::showBlockShadowToggle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // The value has to be stored before the dialog is made, because the dialog sets its
        // switches up from the store as it initialises.
        engine::Prefs::SetInt(c.key, c.stored);
        // Made straight under the dialog panel rather than through the settings button, so a row
        // needs a single frame instead of the 1.2 s that OpenSettings waits.
        auto* dialog = engine::Templates::Instantiate<SettingsDialog>(
            ui::BaseUI::DialogPath(SettingsDialog::TEMPLATE), screen->parentPanel->GetGameObject());
        eng->RunFrame();
        ASSERT_TRUE(dialog->IsInitialized());
        EXPECT_EQ(ShowsOn(dialog, c.toggle), c.on);
        // The fallback 12345 matches no row, so a key that opening had deleted would fail here
        // instead of passing by chance.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, 12345), c.stored);
        // The dialog goes, and a frame runs, before the key is deleted, so the next row starts
        // with neither an old dialog nor an old value.
        engine::Destroy(dialog->GetGameObject());
        eng->RunFrame();
        engine::Prefs::DeleteKey(c.key);
    }
    EXPECT_EQ(PlayCount(TOGGLE_SOUND), 0);
}

// A tap on each switch: its key holds the new value, in the file too, and the
// switch clicks once; a second tap goes back.
TEST_F(SettingsDialogTest, EachSwitchWritesSavesAndClicks) {
    struct Case {
        const char* key;
        ToggleField toggle;
        int afterFirstTap, afterSecondTap;
    };
    // The taps start from the defaults, so the first one writes the opposite of the default: 0 for
    // the clue, which starts on, and 1 for the shadows, which start off. The battery switch stores
    // a frame rate, not 0 or 1.
    const Case cases[] = {
        {P::FRAME_RATE, &SettingsDialog::saveBatteryToggle, C::LOWER_FRAMERATE, C::HIGHER_FRAMERATE},
        {P::PAUSE_WITH_BACK_BUTTON, &SettingsDialog::pauseWithBackButtonToggle, 1, 0},
        {P::LOCK_SCREEN_ROTATION, &SettingsDialog::lockScreenToggle, 0, 1},
        {P::SHOW_BLOCK_CLUE, &SettingsDialog::blockClueToggle, 0, 1},
        {P::SHOW_IN_GAME_HUD, &SettingsDialog::inGameHudToggle, 0, 1},
        {P::SHOW_BLOCK_SHADOW, &SettingsDialog::showBlockShadowToggle, 1, 0},
        {P::TAP_TO_PICK_UP, &SettingsDialog::tapToPickUpToggle, 1, 0},
        {P::LESS_MOTION, &SettingsDialog::lessMotionToggle, 1, 0},
    };
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    // A running total over one dialog: every tap must raise it by exactly one, so the eight rows
    // end at 16. A switch that clicked twice, or not at all, fails at its own row.
    int clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TapSwitch(dialog, c.toggle);
        // The fallback -100 keeps a missing key from passing as a stored 0.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -100), c.afterFirstTap);
        // The quotes make the search match the whole JSON name and not a part of a longer one.
        EXPECT_NE(PrefsFileText().find("\"" + std::string(c.key) + "\""), std::string::npos);
        EXPECT_EQ(PlayCount(TOGGLE_SOUND), ++clicks);
        TapSwitch(dialog, c.toggle);
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -100), c.afterSecondTap);
        EXPECT_EQ(PlayCount(TOGGLE_SOUND), ++clicks);
    }
}

// Locked by a grown-up's settings file: every switch shows its value and a
// child's taps change nothing; values the file set show as set.
TEST_F(SettingsDialogTest, LockedSettingsShowTheirValuesAndCannotBeMoved) {
    // Set before the dialog opens, since the dialog takes the lock over while it is being set up.
    core::GrownUpRules::settingsLocked = true;
    // Less motion is off by default, so a switch shown on can come from this override alone. The
    // file must still be empty at the end, so an override is not saved as a choice of the player.
    engine::Prefs::Override(P::LESS_MOTION, 1);
    SettingsDialog* dialog = OpenSettings();
    // Cleared before the first assertion that can leave the test, because the flag is static and
    // would otherwise lock later tests too. The taps below come after this line, so they also show
    // that an open dialog stays locked.
    core::GrownUpRules::settingsLocked = false;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ShowsOn(dialog, &SettingsDialog::lessMotionToggle));
    EXPECT_TRUE(dialog->GetGameObject()->Find("LockedNote"));
    engine::GameObject* language = dialog->GetGameObject()->Find("LanguageButton");
    ASSERT_TRUE(language);
    EXPECT_FALSE(language->GetComponent<ui::Button>()->interactable) << "the language is a setting too";
    for (const Switch& s : SWITCHES) {
        SCOPED_TRACE(s.key);
        // Compared with the value shown before the tap rather than with a default, so the
        // overridden switch goes through the same check.
        const float before = ValueOf(dialog, s.toggle);
        TapSwitch(dialog, s.toggle);
        EXPECT_EQ(ValueOf(dialog, s.toggle), before);
    }
    EXPECT_EQ(PlayCount(TOGGLE_SOUND), 0);
    EXPECT_TRUE(PrefsFileText().empty());
}

// Rotation is locked on a fresh install, so the first tap unlocks and the second locks again. The
// screen is asked while the dialog is still open, so the change cannot be waiting for it to close.
TEST_F(SettingsDialogTest, UnlockingRotationAllowsBothLandscapeSidesAtOnce) {
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(engine::Screen::AutoRotateLandscapeLeft());
    TapSwitch(dialog, &SettingsDialog::lockScreenToggle);
    EXPECT_NE(OpenDialog<SettingsDialog>(), nullptr);  // still in the dialog
    EXPECT_TRUE(engine::Screen::AutoRotateLandscapeLeft());
    EXPECT_TRUE(engine::Screen::AutoRotateLandscapeRight());
    TapSwitch(dialog, &SettingsDialog::lockScreenToggle);
    EXPECT_FALSE(engine::Screen::AutoRotateLandscapeLeft());
    EXPECT_FALSE(engine::Screen::AutoRotateLandscapeRight());
}

TEST_F(SettingsDialogTest, ClosingLeavesNoShadeAndTheScreenTakesInputAgain) {
    SettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(screen->IsDialogShowing());
    Tap(settingsButton->GetGameObject());  // under the shade: ignored
    RunUntilTime(engine::Time::Now() + 1);
    Tap(dialog->closeButton->GetGameObject());
    RunUntilTime(engine::Time::Now() + 1);
    // A second dialog opened by the ignored tap would be found here, as closing removes just the
    // one.
    EXPECT_EQ(OpenDialog<SettingsDialog>(), nullptr);
    EXPECT_FALSE(ShadeShown());
    EXPECT_FALSE(screen->IsDialogShowing());
    // Opening once more proves that the settings button takes presses again, which the flags above
    // do not show by themselves.
    EXPECT_NE(OpenSettings(), nullptr);
}

// Every template of the settings and the profile: inside the 960 x 540
// screen, every button big enough for a small finger, every picture a file
// of the game.
TEST_F(SettingsDialogTest, TemplatesFitTheScreenWithFingerSizedButtonsAndTheirPictures) {
    for (const char* name : {"SettingsDialog", "ProfileDialog", "ProfileImageDialog"}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = engine::Templates::Instantiate(ui::BaseUI::DialogPath(name), canvas);
        ASSERT_NE(root, nullptr);
        eng->RunFrame();
        // Gathered during the walk and checked once after it, so missing pictures give one failure
        // for a template and not one for each image.
        std::vector<std::string> missing;
        Walk(root, [&](engine::GameObject* object) {
            const auto quad = object->Rect()->ComputeScreenQuad();
            const engine::Vec2 half = quad.PixelSize() * 0.5f;
            // The corners lie half the size either side of the centre: a centre of (480, 270) and
            // a size of 200 x 100 give (380, 220) and (580, 320).
            const engine::Vec2 low = quad.Center() - half, high = quad.Center() + half;
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= 960 && high.y <= 540) << object->Name();
            if (auto* button = object->GetComponent<ui::Button>()) {
                // The shorter side decides, so a wide but flat button does not pass on its width.
                const engine::Vec2 size = button->Rect()->Size();
                EXPECT_GE(std::min(size.x, size.y), ui::UiKit::MIN_TOUCH_SIZE) << object->Name();
            }
            // The switches work through a slider and not a Button, so the slider's own object is
            // measured for them.
            if (auto* slider = object->GetComponent<engine::Slider>()) {
                const engine::Vec2 size = slider->GetGameObject()->Rect()->Size();
                EXPECT_GE(std::min(size.x, size.y), ui::UiKit::MIN_TOUCH_SIZE) << object->Name();
            }
            // An image without a path has no file to look for and is passed over; a path that does
            // not resolve is noted.
            if (auto* image = object->GetComponent<engine::Image>();
                image && !image->sprite.path.empty() && !engine::Resources::Resolve(image->sprite.path))
                missing.push_back(image->sprite.path);
        });
        EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
        engine::Destroy(root);
        eng->RunFrame();
    }
}

}  // namespace
