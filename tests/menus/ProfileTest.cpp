// The profile: what it shows signed out and signed in, the picker and the
// chosen avatar, logging out, and the choice found again after a restart.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ReadingWays.h"
#include "../services/TestSupport.h"
#include "SettingsFixture.h"
#include "generation/ScoreRules.h"
#include "menus/ProfileButton.h"
#include "menus/ProfileDialog.h"
#include "menus/ProfileImageDialog.h"
#include "menus/ProfileScores.h"
#include "services/ServicesConfig.h"

namespace {

using menus::ProfileButton;
using menus::ProfileDialog;
using menus::ProfileImageDialog;
using tessera::services::ScoreEntry;
using tessera::services::SafeInt;
using tessera::services::LevelMode;

// Dates for leaderboard lines, counted in whole days from the clock's epoch: Day(9) lies 216 hours
// after it. The tests depend only on which day is later, so small numbers are enough.
std::chrono::system_clock::time_point Day(int d) {
    return std::chrono::system_clock::time_point(std::chrono::hours(24 * d));
}

// A platform whose player, leaderboard lines and sign-out the test decides.
class FakeCloud : public tessera::services::test::FakeGameServices {
public:
    bool signedIn = false;
    std::string playerId, playerName;
    std::vector<ScoreEntry> entries;
    std::string askedFor;

    bool IsSignedIn() const override { return signedIn; }
    // The id and the name are handed out only while signedIn is true. A test can fill in playerId
    // beforehand and the profile still gets an empty string until the flag is set.
    std::string GetPlayerId() const override { return signedIn ? playerId : std::string(); }
    std::string GetPlayerDisplayName() const override { return signedIn ? playerName : std::string(); }
    // The flag drops before the event goes out, so a listener that asks IsSignedIn() from inside
    // the event already gets false.
    void SignOut() override {
        signedIn = false;
        OnSignedInChanged.Invoke(false);
    }
    // Answers within the call itself, so the lines reach the profile without a frame in between.
    // The board id is kept in askedFor; as long as that is empty, no board has been asked for by
    // name.
    void LoadScores(std::string_view id, std::function<void(std::vector<ScoreEntry>)> onLoaded) override {
        askedFor = id;
        onLoaded(entries);
    }
};

// Made before the scene and gone after it: the progress store listens to it.
struct WithCloud {
    FakeCloud cloud;
};

// The order of the two bases matters: C++ builds bases in the order listed and destroys them in
// reverse. With MenusScene first, it would be given the address of a cloud that does not exist
// yet, and would outlive it at the end.
class ProfileTest : public WithCloud, public menustest::MenusScene {
protected:
    ProfileTest() : MenusScene(&cloud) {
        engine::BuildScope scope;
        button = ProfileButton::Add(canvas, {0, 1}, {80, -80}, screen);
        // The button is pointed at the same fake that the scene was given, so signing in on cloud
        // is seen by both. The board id is an arbitrary text that a test later compares with
        // askedFor.
        button->gameServices = &cloud;
        button->leaderScoreId = "board.all";
    }

    // Loaded once, so the progress store saves from now on.
    void LoadStoredProgress() {
        cloud.OnLoadComplete.Invoke(true);
        eng->RunFrame();
    }

    // Taps the button, lets 1.2 seconds of engine time pass and returns the profile found open, or
    // nullptr when the tap opened none. Callers must check the result before using it.
    ProfileDialog* OpenProfile() {
        Tap(button->GetGameObject());
        RunUntilTime(engine::Time::Now() + 1.2f);
        return OpenDialog<ProfileDialog>();
    }

    // Needs an open profile. The picker is read from the dialog after the wait, so nullptr means
    // that the tap on the avatar brought none up.
    ProfileImageDialog* OpenPicker(ProfileDialog* dialog) {
        Tap(dialog->profileImageButton->GetGameObject());
        RunUntilTime(engine::Time::Now() + 0.6f);
        return dialog->Picker();
    }

    // The picker's button that stands for an avatar index.
    static ui::Button* AvatarButton(ProfileImageDialog* picker, int index) {
        ui::Button* found = nullptr;
        Walk(picker->GetGameObject(), [&](engine::GameObject* o) {
            // Both the object's name and the id must match, so another kind of button with the
            // same id is not taken for an avatar. With no match the result stays nullptr.
            if (auto* b = o->GetComponent<ui::Button>(); b && o->Name() == "Avatar" && b->buttonId == index) found = b;
        });
        return found;
    }

    // The index is not checked, so it must be one that the avatar list has; a stored value such as
    // 999 must not be passed here.
    static const std::string& AvatarPath(int index) { return menus::Avatars()[static_cast<size_t>(index)].sprite.path; }

    ProfileButton* button = nullptr;
};

// Read right to left the profile is mirrored: the avatar and the name on the
// right, each value on the left of its own picture, aligned towards it.
TEST_F(ProfileTest, TheProfileReadsTheLanguagesWay) {
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        ProfileDialog* dialog = OpenProfile();
        ASSERT_NE(dialog, nullptr);
        const auto bounds = [](engine::GameObject* o) { return o->Rect()->ComputeScreenQuad().Bounds(); };
        const engine::RectI avatar = bounds(dialog->profileImageButton->GetGameObject());
        for (engine::Text* value : {dialog->rankText, dialog->hiScoreText, dialog->starsText}) {
            engine::GameObject* row = value->GetGameObject()->Parent();
            SCOPED_TRACE(row->Name());
            const engine::RectI picture = bounds(row->Find("Icon"));
            // GapAfter takes the reading direction, so one check serves both ways: the picture
            // must begin beyond the avatar in the order of reading, whichever side of the screen
            // that is.
            EXPECT_GT(tessera::test::GapAfter(avatar, picture, c.way), 0) << "the avatar is read first";
            const int gap = tessera::test::GapAfter(picture, bounds(value->GetGameObject()), c.way);
            EXPECT_GE(gap, 0);
            EXPECT_LT(gap, 30);
            // The value's text is aligned towards its picture: column 0 when reading runs with
            // positive way, column 2 when it is mirrored.
            EXPECT_EQ(value->Column(), c.way > 0 ? 0 : 2);
        }
        // The profile has to be closed and gone before the next reading way begins, since each
        // round opens it anew with a tap on the button.
        dialog->closeButton->onButtonPressed.Invoke();
        RunUntilTime(engine::Time::Now() + 1.0f);
    });
}

TEST_F(ProfileTest, SignedOutShowsTheDefaultNameTheLocalTotalAndNoRank) {
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->userNameText->GetText(), "DEFAULT");
    EXPECT_EQ(dialog->rankText->GetText(), "NONE");
    EXPECT_EQ(dialog->hiScoreText->GetText(), "0");
    EXPECT_EQ(dialog->starsText->GetText(), "<size=42>0/</size>960");
    EXPECT_EQ(dialog->titleText->GetText(), "NEWBIE");
    EXPECT_FALSE(dialog->ribbonImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dialog->logOutButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(cloud.askedFor.empty());  // no leaderboard without a player
    EXPECT_TRUE(ShadeShown());
}

// The local best scores and stars when no leaderboard line is there.
TEST_F(ProfileTest, WithoutALeaderboardLineTheLocalTotalsAndTheirTitleShow) {
    // Records in two boards and two modes show that the totals run over both: 3000 + 1200 gives
    // the score 4200, and 5 + 2 gives the 7 stars.
    progress->GetRecord(0, LevelMode::Normal)->BestScore = SafeInt(3000);
    progress->GetRecord(0, LevelMode::Normal)->Stars = SafeInt(5);
    progress->GetRecord(4, LevelMode::HardTimed)->BestScore = SafeInt(1200);
    progress->GetRecord(4, LevelMode::HardTimed)->Stars = SafeInt(2);
    cloud.signedIn = true;
    cloud.playerId = "p1";
    cloud.playerName = "Ema";
    // The board does answer, but its only line belongs to somebody else. Neither that rank nor the
    // 9000 may appear, so the rank stays NONE and the local total is shown.
    cloud.entries = {{"someone", 9000, 1, Day(3)}};
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->userNameText->GetText(), "EMA");
    EXPECT_EQ(dialog->rankText->GetText(), "NONE");
    EXPECT_EQ(dialog->hiScoreText->GetText(), "4200");
    EXPECT_EQ(dialog->starsText->GetText(), "<size=42>7/</size>960");
    EXPECT_EQ(dialog->titleText->GetText(), tessera::generation::ScoreRules{}.GlobalStatistic(4200));
    EXPECT_TRUE(dialog->ribbonImage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(dialog->logOutButton->GetGameObject()->ActiveSelf());
}

TEST_F(ProfileTest, SignedInShowsThePlayersLatestLineOfTheOverallBoard) {
    cloud.signedIn = true;
    cloud.playerId = "p1";
    cloud.playerName = "Tomáš";
    // The player's newest line, Day(9), stands between two older ones, so taking the first or last
    // match would fail. The line of Day(20) is newer still but is p2's. That leaves rank 3 and
    // score 845.
    cloud.entries = {{"p1", 500, 5, Day(1)}, {"p1", 845, 3, Day(9)}, {"p2", 999, 1, Day(20)}, {"p1", 700, 4, Day(4)}};
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(cloud.askedFor, "board.all");
    EXPECT_EQ(dialog->userNameText->GetText(), "TOMÁŠ");  // capitals by Unicode rules, not ASCII only
    EXPECT_EQ(dialog->rankText->GetText(), "#3");
    EXPECT_EQ(dialog->hiScoreText->GetText(), "845");
    const std::string_view title = tessera::generation::ScoreRules{}.GlobalStatistic(845);
    EXPECT_EQ(dialog->titleText->GetText(), title);
    // The ribbon goes with any title other than NEWBIE. The expectation is worked out from the
    // title, so it holds whichever title the rules give for 845.
    EXPECT_EQ(dialog->ribbonImage->GetGameObject()->ActiveSelf(), title != "NEWBIE");
    EXPECT_TRUE(dialog->logOutButton->GetGameObject()->ActiveSelf());
}

TEST_F(ProfileTest, TheLatestLineIsTheNewestOfThePlayersOwn) {
    // For "a" the line of Day(6) wins over Day(5), giving 3, although "b" has a later one. An
    // unknown player and an empty list both give an empty optional.
    const std::vector<ScoreEntry> entries = {{"a", 1, 9, Day(5)}, {"b", 2, 1, Day(7)}, {"a", 3, 2, Day(6)}};
    EXPECT_EQ(menus::LatestScoreOf(entries, "a")->value, 3);
    EXPECT_EQ(menus::LatestScoreOf(entries, "b")->value, 2);
    EXPECT_FALSE(menus::LatestScoreOf(entries, "c").has_value());
    EXPECT_FALSE(menus::LatestScoreOf({}, "a").has_value());
}

TEST_F(ProfileTest, SignedInWithoutAPlayerIdOpensNothingAndLeavesTheScreenUsable) {
    cloud.signedIn = true;  // the platform knows of no player id
    EXPECT_EQ(OpenProfile(), nullptr);
    EXPECT_FALSE(screen->IsDialogShowing());
    EXPECT_FALSE(ShadeShown());
    // Only the flag changes here and no event is sent, so the next tap has to ask for the sign-in
    // state afresh to open the profile.
    cloud.signedIn = false;
    EXPECT_NE(OpenProfile(), nullptr);
}

TEST_F(ProfileTest, AChosenAvatarShowsAtOnceIsSavedAndReachesTheButtonOnClose) {
    LoadStoredProgress();
    // Loading may itself have saved, so the test compares with this count and not with zero.
    const int savesBefore = cloud.saves;
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    ProfileImageDialog* picker = OpenPicker(dialog);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(dialog->IsPickingUpImage());

    // The avatar asked again while the picker is open (the picker lies over
    // it, so only a press already on its way gets there): still the one picker.
    dialog->OpenImagePickUpDialog(dialog->profileImageButton.Get());
    RunUntilTime(engine::Time::Now() + 0.6f);
    int pickers = 0;
    // Counts through the whole tree under the dialog, because Picker() returns a single picker and
    // could not show that a second one was there.
    Walk(dialog->GetGameObject(), [&](engine::GameObject* o) { pickers += o->GetComponent<ProfileImageDialog>() ? 1 : 0; });
    EXPECT_EQ(pickers, 1);

    // Avatar 3 differs from the starting index 0, so each later check can tell the new picture
    // from the old one.
    ui::Button* fox = AvatarButton(picker, 3);
    ASSERT_NE(fox, nullptr);
    Tap(fox->GetGameObject());
    RunUntilTime(engine::Time::Now() + 0.6f);
    EXPECT_EQ(progress->GetGameData().AvatarIndex, 3u);
    EXPECT_EQ(dialog->Picker(), nullptr);
    EXPECT_FALSE(dialog->IsPickingUpImage());
    EXPECT_EQ(dialog->profileImage->sprite.path, AvatarPath(3));
    // One choice makes exactly one save, and closing the profile is not needed for it.
    EXPECT_EQ(cloud.saves, savesBefore + 1);
    EXPECT_EQ(cloud.numbers["AvatarIndex"], 3);
    EXPECT_EQ(button->profileImage->sprite.path, AvatarPath(0));  // the button follows on close

    Tap(dialog->closeButton->GetGameObject());
    RunUntilTime(engine::Time::Now() + 1);
    EXPECT_EQ(OpenDialog<ProfileDialog>(), nullptr);
    EXPECT_EQ(button->profileImage->sprite.path, AvatarPath(3));
    EXPECT_FALSE(screen->IsDialogShowing());
    EXPECT_FALSE(ShadeShown());
}

TEST_F(ProfileTest, ThePickersBackButtonKeepsTheAvatarAndLetsTheAvatarBeTappedAgain) {
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    ProfileImageDialog* picker = OpenPicker(dialog);
    ASSERT_NE(picker, nullptr);
    Tap(picker->backButton->GetGameObject());
    RunUntilTime(engine::Time::Now() + 0.6f);
    EXPECT_EQ(dialog->Picker(), nullptr);
    EXPECT_EQ(progress->GetGameData().AvatarIndex, 0u);
    // Opening the picker a second time shows that going back also ended the dialog's picking
    // state; the avatar would otherwise stay deaf to the tap.
    EXPECT_NE(OpenPicker(dialog), nullptr);
}

TEST_F(ProfileTest, AStoredIndexWithNoAvatarKeepsThePicture) {
    // A valid index other than 0 goes first. When 999 then leaves picture 5 in place, the button
    // has kept what it had and not fallen back to the first avatar.
    progress->GetGameData().AvatarIndex = 5;
    tessera::services::GameDataManager::OnGameDataLoaded.Invoke();
    ASSERT_EQ(button->profileImage->sprite.path, AvatarPath(5));
    progress->GetGameData().AvatarIndex = 999;
    tessera::services::GameDataManager::OnGameDataLoaded.Invoke();
    EXPECT_EQ(button->profileImage->sprite.path, AvatarPath(5));
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    // The dialog is new and has no earlier picture from this test to keep, so all that is asked is
    // that it shows some picture for the index 999.
    EXPECT_FALSE(dialog->profileImage->sprite.path.empty());
}

TEST_F(ProfileTest, LoggingOutLeavesNoDialogNorShadeAndSignsOut) {
    cloud.signedIn = true;
    cloud.playerId = "p1";
    cloud.playerName = "Ema";
    ProfileDialog* dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->logOutButton->GetGameObject());
    RunUntilTime(engine::Time::Now() + 1);
    EXPECT_TRUE(cloud.signedIn) << "logging out is for grown-ups: a tap does not do it";
    // The same button as the tap above, now held down: this is what signs out, and it must also
    // close the profile and lift the shade with no further press.
    HoldDown(dialog->logOutButton->GetGameObject());
    RunUntilTime(engine::Time::Now() + 1);
    EXPECT_FALSE(cloud.signedIn);
    EXPECT_EQ(OpenDialog<ProfileDialog>(), nullptr);
    EXPECT_FALSE(ShadeShown());
    EXPECT_FALSE(screen->IsDialogShowing());
    // Signed out now: the profile opens as "DEFAULT" without a log-out button.
    dialog = OpenProfile();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->userNameText->GetText(), "DEFAULT");
    EXPECT_FALSE(dialog->logOutButton->GetGameObject()->ActiveSelf());
}

}  // namespace
