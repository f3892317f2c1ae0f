// The home screen: sign-in once per run, one scene change per chosen mode,
// the save button, the back key and its exit question, the figures per mode,
// the strip of pages and the leaderboards.
#include "MenusFixture.h"
#include "../ReadingWays.h"
#include "core/GrownUpRules.h"
#include "core/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/ui/ScrollView.h"
#include "services/CloudVariableNames.h"
#include "services/LeaderboardScreen.h"
#include "services/NamePromptScreen.h"
#include "services/RewardedCardScreen.h"
#include "menus/LevelModeButton.h"
#include "menus/PageButton.h"
#include "menus/ScrollSnap.h"
#include "menus/SettingsDialogTemplate.h"
#include "ui/Button.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/CoinsPanel.h"
#include "ui/ConfirmDialog.h"
#include "ui/ToggleButton.h"

namespace {

using core::LevelMode;
using menus::HomeUI;
using menustest::MenusTest;

// Adds the two steps this file repeats: starting the home screen with a given remembered sign-in
// choice, and waiting for the board selection to become the active scene.
class HomeTest : public MenusTest {
protected:
    // The choice is stored before the scene loads, because the home screen acts on it during its
    // own start-up.
    HomeUI* GoHomeWithAutomaticSignIn(int stored) {
        engine::Prefs::SetInt(core::PlayerPreferences::AUTO_SIGN_IN_GAME_SERVICES, stored);
        return LoadHome();
    }
    bool AtTheBoardSelection() {
        return eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == "SelectBoard"; });
    }
};

TEST_F(HomeTest, SignsInAtStartOnlyWhenRememberedAndOnlyOncePerRun) {
    struct Case {
        int stored;
        int signIns;
        bool buttonShown;
    };
    // With 0 stored nothing is asked of the cloud and the button is offered. With 1 stored one
    // sign-in starts by itself, so the button is hidden and the screen is busy until Answer.
    for (const Case c : {Case{0, 0, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.stored);
        // This flag outlives the screen, so it is cleared to make each case count as the first
        // home screen of a run. Left set by the first case, it would keep the second from signing
        // in.
        HomeUI::CloudInitialized = false;
        cloud.signIns = 0;
        HomeUI* home = GoHomeWithAutomaticSignIn(c.stored);
        EXPECT_EQ(cloud.signIns, c.signIns);
        EXPECT_EQ(Active(home->logInButton), c.buttonShown);
        EXPECT_EQ(home->IsLoading(), c.signIns == 1) << "busy exactly while the sign-in runs";
        if (c.signIns == 1) {
            cloud.Answer(true);
            EXPECT_FALSE(home->IsLoading());
            EXPECT_FALSE(Active(home->logInButton));
        }
    }
    // Coming home again later in the run does not sign in again, even signed out.
    cloud.signedIn = false;
    // The stored choice is still 1 here, because signedIn was changed without firing the event.
    // The flag set by the first visit is therefore what holds these two loads back, and the count
    // stays at the 1 from the second case.
    LoadHome();
    LoadHome();
    EXPECT_EQ(cloud.signIns, 1);
}

TEST_F(HomeTest, SignedInChangesAreRememberedForTheNextStart) {
    HomeUI* home = LoadHome();
    Tap(home->logInButton);
    RunSeconds(0.4f);
    ASSERT_EQ(cloud.signIns, 1);
    cloud.Answer(true);
    // The default passed is the opposite of the value expected, here and in the next read, so a
    // key that was not written fails the check instead of passing by luck.
    EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::AUTO_SIGN_IN_GAME_SERVICES, 0), 1);
    cloud.OnSignedInChanged.Invoke(false);  // signed out from the profile
    EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::AUTO_SIGN_IN_GAME_SERVICES, 1), 0);
    EXPECT_TRUE(Active(home->logInButton));
}

// Signed in, the screen names whose progress it shows; a player who never
// saved is asked once whether to take along what was played before.
TEST_F(HomeTest, ASignInNamesThePlayerAndOffersTheGuestsProgressToANewPlayer) {
    struct Case {
        bool guestProgress;
        bool yes;
        int taken;
        int saves;  // "no" stores the player's own new copy, so the question is not asked again
    };
    // Without guest progress no question comes. With it, yes takes the progress once and saves
    // nothing, while no takes nothing and saves once.
    for (const Case c : {Case{false, false, 0, 0}, Case{true, true, 1, 0}, Case{true, false, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.guestProgress << c.yes);
        cloud.signedIn = false;
        cloud.guestProgress = c.guestProgress;
        // The taken count must go back to 0, not just for the sums: the fake stops offering guest
        // progress once it has been taken, so the third case would get no question after the yes
        // of the second.
        cloud.taken = cloud.saves = 0;
        HomeUI* home = LoadHome();
        EXPECT_FALSE(Active(home->playerName)) << "nobody signed in";
        Tap(home->logInButton);
        RunSeconds(0.4f);
        cloud.Answer(true);
        RunSeconds(0.7f);
        ASSERT_TRUE(Active(home->playerName));
        // The fake holds the name in mixed case and the screen shows it in capitals. The last
        // letter takes two bytes, so changing the plain letters alone is not enough.
        EXPECT_EQ(home->playerName->GetText(), "ZO\xC3\x8B");
        auto* offer = OpenDialog<ui::ConfirmDialog>(*home);
        ASSERT_EQ(offer != nullptr, c.guestProgress);
        if (!offer) continue;
        Tap(c.yes ? offer->confirmButton.Get() : offer->closeButton.Get());
        RunSeconds(0.7f);
        EXPECT_EQ(OpenDialog(*home), nullptr);
        EXPECT_FALSE(home->IsDialogShowing());
        EXPECT_EQ(cloud.taken, c.taken);
        EXPECT_EQ(cloud.saves, c.saves);
    }
    cloud.signedIn = false;
    // The fake fires this event by itself after a successful answer only, so a sign-out takes both
    // steps: the flag first, then the event that makes the screen look again.
    cloud.OnSignedInChanged.Invoke(false);
    EXPECT_FALSE(Active(HomeUI::Current()->playerName)) << "signed out: the name goes";
}

TEST_F(HomeTest, AFailedSignInSaysSoAndLeavesTheButtonToTryAgain) {
    HomeUI* home = LoadHome();
    Tap(home->logInButton);
    RunSeconds(0.4f);
    // A failed answer runs the waiting callback but fires no signed-in event, so the message and
    // the end of the busy state have to come from the callback.
    cloud.Answer(false);
    RunSeconds(0.7f);
    EXPECT_EQ(MessageText(*home), "ERROR / LOG IN FAILED. CHECK YOUR INTERNET CONNECTION.");
    EXPECT_FALSE(home->IsLoading());
    EXPECT_TRUE(Active(home->logInButton));
}

TEST_F(HomeTest, AFailedAutomaticSignInShowsTheButtonAndACancelSaysNothing) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        HomeUI::CloudInitialized = false;
        HomeUI* home = GoHomeWithAutomaticSignIn(1);
        ASSERT_TRUE(home->IsLoading());
        EXPECT_FALSE(Active(home->logInButton));  // hidden while it signs in by itself
        // Set before the answer, so that the screen finds the right reason if it asks while
        // handling the failure.
        cloud.cancelled = cancelled;
        cloud.Answer(false);
        RunSeconds(0.7f);
        EXPECT_TRUE(Active(home->logInButton));
        // MessageText gives an empty string when no message dialog is open, so the cancelled case
        // checks that nothing appeared at all.
        EXPECT_EQ(MessageText(*home), cancelled ? "" : "ERROR / LOG IN FAILED. CHECK YOUR INTERNET CONNECTION.");
        EXPECT_EQ(home->IsDialogShowing(), !cancelled);
    }
}

TEST_F(HomeTest, AModePressedTwiceLeavesOnceAndTheSaveButtonIsIgnoredAfterIt) {
    HomeUI* home = LoadHome();
    int loads = 0;
    // Takes the place of the fixture's builder for this scene. The bare canvas is enough here,
    // since what matters is how often the scene is built.
    engine::Scenes::Register("SelectBoard", [&loads] {
        ++loads;
        SceneCanvas();
    });
    // These four taps follow each other without a pause, so the later ones arrive while the first
    // is still leading away. The first choice has to stand: Hard, not the Normal tapped after it.
    Tap(home->levelHardButton);
    Tap(home->levelHardButton);
    Tap(home->levelNormalButton);
    Tap(home->saveButton);
    EXPECT_EQ(cloud.saves, 0);
    ASSERT_TRUE(AtTheBoardSelection());
    // A second scene change could come later than the first, so time is left for it before the
    // loads are counted.
    RunSeconds(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CurrentLevel().Mode(), LevelMode::Hard);
}

TEST_F(HomeTest, AModeCardDraggedAsideScrollsInsteadOfStarting) {
    HomeUI* home = LoadHome();
    const engine::Vec2 from = home->levelHardButton->GetGameObject()->Rect()->ComputeScreenQuad().Center();
    platform->Press(0, from);
    eng->RunFrame();
    // Eight steps of 20 to the left, one per frame, move the finger 160 in all. Running a frame
    // after each step lets the strip see a drag and not one jump.
    for (int i = 1; i <= 8; ++i) {
        platform->Move(0, from - engine::Vec2{static_cast<float>(i) * 20, 0});
        eng->RunFrame();
    }
    platform->Release(0);
    // Long enough for a scene change to show, had the release counted as a press on the card.
    RunSeconds(1);
    EXPECT_EQ(engine::Scenes::ActiveName(), "MainMenu");
    EXPECT_GT(home->scroller->ScrollRect()->HorizontalNormalizedPosition(), 0.05f);
    EXPECT_EQ(home->scroller->pageIndex, 0) << "a drag does not change the page";
}

TEST_F(HomeTest, SaveWritesTheProgressAndSaysSo) {
    HomeUI* home = LoadHome();
    Tap(home->saveButton);
    Tap(home->saveButton);  // within the squeeze: the same save
    RunSeconds(0.8f);
    EXPECT_EQ(cloud.saves, 1);
    EXPECT_EQ(MessageText(*home), "Information / GAME HAS BEEN SUCCESSFULLY SAVED.");
}

// Stored progress that was refused on loading: the screen still shows what
// is held, and the save button does not claim a save it did not make.
TEST_F(HomeTest, AfterARefusedLoadTheHomeScreenSaysSoOnceAndTheSaveSaysItCouldNotSave) {
    // The store reads this text when the load is reported complete on the next line. Because it
    // cannot be read as progress, the store refuses it, and that happens before the home screen is
    // loaded.
    cloud.texts[std::string(tessera::services::ProgressVariableName(LevelMode::Hard))] = "not a progress text";
    cloud.OnLoadComplete.Invoke(true);
    HomeUI* home = LoadHome();
    RunSeconds(0.8f);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message and leaves the rest of its wording free.
    EXPECT_EQ(MessageText(*home).rfind("INFORMATION / PROGRESS CANNOT BE SAVED.", 0), 0u) << MessageText(*home);
    Tap(OpenDialog(*home)->closeButton.Get());
    RunSeconds(0.8f);
    // The first message must be gone before the save is tapped. Otherwise MessageText could still
    // be reading the old dialog.
    ASSERT_FALSE(home->IsDialogShowing()) << "the parent is told once a run";
    Tap(home->saveButton);
    RunSeconds(0.8f);
    EXPECT_EQ(MessageText(*home), "ERROR / THE GAME COULD NOT BE SAVED. PLAYING GOES ON AS BEFORE.");
}

// A platform's own screen over the home screen takes the back key: one press
// closes it and asks nothing; the next press is the home screen's again.
TEST_F(HomeTest, OneBackKeyPressOverAPlatformScreenOnlyClosesThatScreen) {
    namespace svc = tessera::services;
    // Each entry opens one platform screen and returns its component, so the same steps can run
    // over all three and tell when the screen is gone.
    const std::vector<std::pair<const char*, std::function<engine::Component*()>>> screens = {
        {"leaderboard", [] { return svc::LeaderboardScreen::Open({}); }},
        {"reward card", [] { return svc::RewardedCardScreen::Open({}); }},
        {"name prompt", [] { return svc::NamePromptScreen::Open({}, [](std::optional<std::string>) {}); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        // The previous case ends with the exit question open. A fresh home screen clears it away,
        // so the next case starts without a dialog.
        HomeUI* home = LoadHome();
        // A handle turns null when its component is destroyed, which a plain pointer would not.
        // That makes it possible to ask after the press whether the screen is gone.
        engine::Handle<engine::Component> overlay = open();
        eng->RunFrame();
        PressBack();
        RunSeconds(0.7f);
        EXPECT_FALSE(overlay.Get()) << "closed by the press";
        EXPECT_EQ(OpenDialog(*home), nullptr) << "and nothing opened under it";
        EXPECT_FALSE(home->IsDialogShowing());
        PressBack();
        RunSeconds(0.7f);
        EXPECT_NE(OpenDialog<ui::ConfirmDialog>(*home), nullptr);
    }
}

TEST_F(HomeTest, TheCoinsPanelsPlusOpensTheStoresFreeCoinsOffer) {
    HomeUI* home = LoadHome();
    ASSERT_TRUE(home->coinsPanel && Active(home->coinsPanel->storeButton));
    Tap(home->coinsPanel->storeButton);
    RunSeconds(0.7f);
    ASSERT_NE(OpenDialog<ui::StoreDialog>(*home), nullptr);
    Tap(home->coinsPanel->storeButton);  // under the shade: no second offer
    RunSeconds(0.7f);
    // If the second tap had opened another offer, closing this one would leave the other behind,
    // and the check for no open dialog would fail.
    Tap(OpenDialog<ui::StoreDialog>(*home)->closeButton.Get());
    RunSeconds(0.5f);
    EXPECT_EQ(OpenDialog(*home), nullptr);
    EXPECT_FALSE(home->IsDialogShowing());
}

TEST_F(HomeTest, BackKeyAsksBeforeQuittingAndIsIgnoredWhileBusy) {
    HomeUI* home = LoadHome();
    // While signing in: nothing.
    Tap(home->logInButton);
    // The tap reaches the sign-in after the button's squeeze. From here until Answer the screen is
    // busy, which is the state the first back key is tried in.
    RunSeconds(0.4f);
    PressBack();
    RunSeconds(0.7f);
    EXPECT_EQ(OpenDialog(*home), nullptr);
    cloud.Answer(false);  // the failure message is up now
    RunSeconds(0.7f);
    ASSERT_NE(OpenDialog<ui::MessageDialog>(*home), nullptr);
    PressBack();
    RunSeconds(0.7f);
    EXPECT_EQ(OpenDialog<ui::ConfirmDialog>(*home), nullptr) << "no second dialog over a message";
    Tap(OpenDialog(*home)->closeButton.Get());
    RunSeconds(0.7f);
    ASSERT_FALSE(home->IsDialogShowing());

    PressBack();
    RunSeconds(0.7f);
    auto* exit = OpenDialog<ui::ConfirmDialog>(*home);
    ASSERT_NE(exit, nullptr);
    PressBack();  // no second question over the first
    RunSeconds(0.7f);
    // The same pointer as before shows that the first question is still there and was not replaced
    // by a new one.
    EXPECT_EQ(OpenDialog<ui::ConfirmDialog>(*home), exit);
    Tap(exit->closeButton.Get());  // "no": the player stays
    RunSeconds(0.7f);
    EXPECT_FALSE(eng->ShouldQuit());
    EXPECT_FALSE(home->IsDialogShowing());
    PressBack();
    RunSeconds(0.7f);
    Tap(OpenDialog<ui::ConfirmDialog>(*home)->confirmButton.Get());
    RunSeconds(0.7f);
    EXPECT_FALSE(eng->ShouldQuit()) << "leaving is for grown-ups: a tap on yes does not do it";
    // The dialog is looked up again because the tap above left it open. The same button now gets a
    // press that lasts the full hold time, and that is what quits.
    HoldDown(OpenDialog<ui::ConfirmDialog>(*home)->confirmButton.Get());
    RunSeconds(0.4f);
    EXPECT_TRUE(eng->ShouldQuit());
}

// A classroom: the game cannot be left from inside it.
TEST_F(HomeTest, WithNoQuittingTheBackKeyAndTheCloseButtonDoNothing) {
    // The two settings cover two ways out: the rule stops the back key's question, and the closed
    // permission stops the window's close button.
    core::GrownUpRules::noQuitting = true;
    engine::Application::SetCloseAllowed(false);
    HomeUI* home = LoadHome();
    PressBack();
    RunSeconds(0.7f);
    EXPECT_EQ(OpenDialog<ui::ConfirmDialog>(*home), nullptr) << "no exit question";
    EXPECT_FALSE(home->IsDialogShowing());
    platform->CloseWindow();
    RunSeconds(0.2f);
    EXPECT_FALSE(eng->ShouldQuit());
    // Both settings live outside the fixture and would carry over into later tests, so they are
    // put back here. Closing the window then works, which shows that the permission was what held
    // it before.
    core::GrownUpRules::noQuitting = false;
    engine::Application::SetCloseAllowed(true);
    platform->CloseWindow();
    RunSeconds(0.2f);
    EXPECT_TRUE(eng->ShouldQuit());
}

// Only the modes a grown-up offers are on the strip, packed two to a page.
TEST_F(HomeTest, OnlyTheOfferedModesAreShown) {
    struct Case {
        unsigned modes;
        std::array<bool, 4> shown;
        bool pages;  // the ways between pages show
    };
    // Bit m of the mask stands for button m. Bits 0 and 3 give two cards, which fit on one page,
    // so no arrow is shown although the cards are not neighbours in the full strip. Bits 0, 1 and
    // 2 give three cards, hence a second page and an arrow.
    const Case cases[] = {
        {0xF, {true, true, true, true}, true},
        {1u << 1, {false, true, false, false}, false},
        {(1u << 0) | (1u << 3), {true, false, false, true}, false},
        {(1u << 0) | (1u << 1) | (1u << 2), {true, true, true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        core::GrownUpRules::offeredModes = c.modes;
        HomeUI* home = LoadHome();
        // Restored as soon as the screen is built and before anything is checked, so the mask does
        // not reach later tests. The screen keeps what it read while loading.
        core::GrownUpRules::offeredModes = 0xF;
        const auto buttons = home->ModeButtons();
        for (size_t m = 0; m < 4; ++m) EXPECT_EQ(Active(buttons[m]), c.shown[m]) << m;
        EXPECT_EQ(Active(home->scroller->nextButton), c.pages);
    }
}

TEST_F(HomeTest, WhereTheGameCannotEndItselfTheBackKeyOffersNoWayOut) {
    platform->SetCanQuit(false);
    HomeUI* home = LoadHome();
    // The second press catches a first one that showed nothing but left the screen waiting for an
    // answer.
    for (int press = 0; press < 2; ++press) {
        PressBack();
        RunSeconds(0.7f);
        EXPECT_EQ(OpenDialog(*home), nullptr) << press;
        EXPECT_FALSE(home->IsDialogShowing()) << press;
    }
    // The home screen still answers: a mode button leads on.
    EXPECT_FALSE(eng->ShouldQuit());
    Tap(home->levelNormalButton);
    EXPECT_TRUE(AtTheBoardSelection());
}

TEST_F(HomeTest, EachModeShowsItsOwnScoreAndStars) {
    // Seven boards with five stars and one with two: 37 stars, and the best scores summed.
    for (int b = 0; b < 8; ++b) {
        // Only the Hard records are filled. Boards 0 to 6 get 5 stars and board 7 gets 2, so 7 x 5
        // + 2 = 37, and the score is the 1250 of board 0 alone. Normal must still read 0, which
        // shows that the modes are not mixed.
        auto* board = Progress().GetRecord(b, LevelMode::Hard);
        board->Stars = tessera::services::SafeInt(b < 7 ? 5 : 2);
        board->BestScore = tessera::services::SafeInt(b == 0 ? 1250 : 0);
    }
    engine::Application::SetTargetFrameRate(60);  // as the game scene leaves it
    HomeUI* home = LoadHome();
    // The rate was set to 60 just before, so 30 can come only from the home screen's own start.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(home->levelNormalButton->scoreText->GetText(), "0");
    EXPECT_EQ(home->levelNormalButton->starsText->GetText(), "0/240");
    EXPECT_EQ(home->levelHardButton->scoreText->GetText(), "1250");
    EXPECT_EQ(home->levelHardButton->starsText->GetText(), "37/240");
    // New progress from the cloud shows at once.
    Progress().GetRecord(1, LevelMode::Normal)->Stars = tessera::services::SafeInt(4);
    // Changing the record does not touch the texts. The event does, on the screen that is already
    // open and without loading it again.
    tessera::services::GameDataManager::OnGameDataLoaded.Invoke();
    EXPECT_EQ(home->levelNormalButton->starsText->GetText(), "4/240");
}

TEST_F(HomeTest, LeaderboardsNeedASignIn) {
    HomeUI* home = LoadHome();
    auto* overall = home->GetGameObject()->Find("LeaderboardButton")->GetComponent<menus::LeaderBoardButton>();
    auto* mode = home->GetGameObject()->Find("ModeLeaderboardButton")->GetComponent<menus::LeaderBoardButton>();
    Tap(overall);
    RunSeconds(0.8f);
    EXPECT_EQ(MessageText(*home), "INFORMATION / LOG IN REQUIRED.");
    EXPECT_TRUE(cloud.shownBoards.empty());
    Tap(OpenDialog(*home)->closeButton.Get());
    RunSeconds(0.7f);

    // Set without firing the event, so the leaderboard buttons have to ask the cloud at the moment
    // they are pressed.
    cloud.signedIn = true;
    // The second button follows the mode of the current level, so Hard leads to the id the
    // fixture's settings give for that mode. The first button opens the overall board whatever the
    // mode is.
    CurrentLevel().SetMode(LevelMode::Hard);
    Tap(overall);
    RunSeconds(0.6f);
    Tap(mode);
    RunSeconds(0.6f);
    EXPECT_EQ(cloud.shownBoards, (std::vector<std::string>{"all", "hard"}));
    EXPECT_FALSE(home->IsDialogShowing());
}

// The close the profile's dialogs use: the next step starts as the dialog
// goes, while the shade still fades and input is still held.
TEST_F(HomeTest, CloseWithAContinuationRunsItBeforeTheShadeHasFaded) {
    HomeUI* home = LoadHome();
    // The shade is raised by hand before the dialog, so that the close has one to fade.
    home->ShowShadePanel();
    home->ShowMessageDialog("T", "M");
    RunSeconds(0.7f);
    ui::BaseDialog* dialog = OpenDialog(*home);
    ASSERT_NE(dialog, nullptr);
    bool ran = false;
    home->CloseDialog(dialog, [&ran] { ran = true; });
    // At 0.32 seconds the dialog is gone and the continuation has run, but the screen still counts
    // as showing a dialog. After 0.25 more, 0.57 in all, the shade has gone too.
    RunSeconds(0.32f);
    EXPECT_TRUE(ran);
    EXPECT_EQ(OpenDialog(*home), nullptr);
    EXPECT_TRUE(home->IsDialogShowing());
    RunSeconds(0.25f);
    EXPECT_FALSE(home->IsDialogShowing());
}

TEST_F(HomeTest, SoundToggleSwitchesAndRemembers) {
    HomeUI* home = LoadHome();
    ASSERT_TRUE(home->soundButton->IsOn());
    Tap(home->soundButton);
    EXPECT_FALSE(home->soundButton->IsOn());
    EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::SOUND, 1), 0);
    EXPECT_FALSE(home->soundButton->interactable) << "not again during its squeeze";
    // The toggle takes no press during its squeeze, so the second tap has to wait until it is
    // over.
    RunSeconds(0.6f);
    Tap(home->soundButton);
    EXPECT_TRUE(home->soundButton->IsOn());
    EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::SOUND, 0), 1);
}

TEST_F(HomeTest, SettingsButtonShowsOnlyOnceThereIsADialogToOpen) {
    EXPECT_FALSE(Active(LoadHome()->settingsButton));
    menus::RegisterSettingsDialogTemplate();
    // Loaded again so that the button is set up with the template already registered. The screen
    // loaded above started without one and hid it.
    HomeUI* home = LoadHome();
    ASSERT_TRUE(Active(home->settingsButton));
    Tap(home->settingsButton);
    RunSeconds(0.8f);
    EXPECT_EQ(OpenDialog(*home), nullptr) << "the settings are for grown-ups: a tap does not open them";
    HoldDown(home->settingsButton);
    RunSeconds(0.8f);
    EXPECT_NE(OpenDialog(*home), nullptr);
}

// The strip's page positions, and next on the last page.
class ScrollSnapTest : public MenusTest {
protected:
    // Builds a strip without the home screen: a viewport 400 wide and a content 400 wide per page,
    // so 3 pages give 1200. Run a frame before reading positions or arrows, since the strip sets
    // these up once it starts.
    menus::ScrollSnap* Strip(int pageCount, int pageIndex) {
        engine::BuildScope scope;
        if (!canvas) canvas = SceneCanvas();
        engine::GameObject* viewport = engine::GameObject::Create("Viewport", canvas);
        viewport->AddComponent<engine::RectTransform>()->sizeDelta = {400, 200};
        engine::GameObject* content = engine::GameObject::Create("Content", viewport);
        auto* rect = content->AddComponent<engine::RectTransform>();
        // Anchor and pivot sit on the left edge, so the content grows to the right and page 0 is
        // the one in view at offset 0.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
        rect->sizeDelta = {400.0f * static_cast<float>(pageCount), 200};
        auto* scroll = viewport->AddComponent<engine::ScrollView>();
        scroll->viewport = viewport->Rect();
        scroll->content = rect;
        auto* snap = viewport->AddComponent<menus::ScrollSnap>();
        snap->pageCount = pageCount;
        snap->pageIndex = pageIndex;
        for (auto* arrow : {&snap->prevButton, &snap->nextButton}) {
            engine::GameObject* button = engine::GameObject::Create("Arrow", viewport);
            button->AddComponent<engine::RectTransform>();
            *arrow = button->AddComponent<ui::Button>();
        }
        return snap;
    }
    // Made by the first call of Strip and shared by later calls in the same test, so a loop over
    // cases does not pile up canvases.
    engine::GameObject* canvas = nullptr;
};

TEST_F(ScrollSnapTest, PageShiftAndStartingPosition) {
    struct Case {
        int pageCount, pageIndex;
        float shift, position;
        bool prev, next;
    };
    // The shift is the share of the way that one page takes, 1 / (pages - 1): 0.5 for three pages
    // and 1 for two. The start is index x shift, so page 2 of 3 is at 1.0. A single page would
    // divide by zero and has a shift of 1 instead. An arrow shows when there is a page on its
    // side.
    for (const Case c : {Case{3, 2, 0.5f, 1.0f, true, false}, Case{3, 1, 0.5f, 0.5f, true, true},
                         Case{2, 0, 1.0f, 0.0f, false, true}, Case{1, 0, 1.0f, 0.0f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.pageCount << " pages, page " << c.pageIndex);
        menus::ScrollSnap* snap = Strip(c.pageCount, c.pageIndex);
        eng->RunFrame();
        EXPECT_FLOAT_EQ(snap->PageShift(), c.shift);
        EXPECT_NEAR(snap->ScrollRect()->HorizontalNormalizedPosition(), c.position, 1e-5f);
        EXPECT_EQ(Active(snap->prevButton), c.prev);
        EXPECT_EQ(Active(snap->nextButton), c.next);
        // The strip is removed and a frame run, so that the old one is gone from the shared canvas
        // before the next case builds its own.
        engine::Destroy(snap->GetGameObject());
        eng->RunFrame();
    }
}

TEST_F(ScrollSnapTest, NextOnTheLastPageStaysThereWithItsArrowHidden) {
    menus::ScrollSnap* snap = Strip(3, 0);
    eng->RunFrame();
    snap->OnNextButtonPressed();
    EXPECT_TRUE(snap->IsMoving());
    RunSeconds(0.1f);
    // Taken 0.1 seconds into the glide from 0 to 0.5, so a strip that jumps to its page at once
    // would fail here.
    const float halfway = snap->ScrollRect()->HorizontalNormalizedPosition();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f);
    RunSeconds(0.2f);
    EXPECT_FALSE(snap->IsMoving());
    EXPECT_FLOAT_EQ(snap->ScrollRect()->HorizontalNormalizedPosition(), 0.5f);
    snap->OnNextButtonPressed();
    RunSeconds(0.3f);
    // The third press comes on the last page. The strip went from 0 to 1 to 2 and must stay at 2.
    // The method is called directly, so the hidden arrow does not protect it and it has to keep
    // the limit itself.
    snap->OnNextButtonPressed();
    RunSeconds(0.3f);
    EXPECT_EQ(snap->pageIndex, 2);
    EXPECT_FLOAT_EQ(snap->ScrollRect()->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(Active(snap->nextButton));
    EXPECT_TRUE(Active(snap->prevButton));
}

TEST_F(HomeTest, PageButtonsAndArrowsAreIgnoredWhileTheStripMoves) {
    HomeUI* home = LoadHome();
    menus::ScrollSnap* strip = home->scroller;
    Tap(strip->nextButton);
    ASSERT_TRUE(strip->IsMoving());
    Tap(home->pageButtons[0]);  // ignored: the strip still glides to page 1
    RunSeconds(0.5f);
    EXPECT_EQ(strip->pageIndex, 1);
    // The checkmark follows the page the strip really went to, not the page button that was tapped
    // during the glide.
    EXPECT_TRUE(home->pageButtons[1]->checkmark->ActiveSelf());
    EXPECT_FALSE(home->pageButtons[0]->checkmark->ActiveSelf());
    Tap(home->pageButtons[0]);
    RunSeconds(0.5f);
    EXPECT_EQ(strip->pageIndex, 0);
    EXPECT_FLOAT_EQ(strip->ScrollRect()->HorizontalNormalizedPosition(), 0.0f);
}

// Read right to left the home screen runs from the right: the first card, the
// first page dot and each card's first figure on the right, the way on (its
// arrow pointing left) on the left; each number still starts beside its own
// picture, on the side its text is aligned to.
TEST_F(HomeTest, TheHomeScreenReadsTheLanguagesWay) {
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        HomeUI* home = LoadHome();
        const auto centreX = [](engine::Component* part) {
            return part->GetGameObject()->Rect()->ComputeScreenQuad().Center().x;
        };
        // The way is positive for left to right and negative for right to left, so one comparison
        // serves both. With Hard at 100 and Normal at 300 the difference is -200, and times -1 it
        // is 200, which passes.
        EXPECT_GT((centreX(home->levelHardButton) - centreX(home->levelNormalButton)) * c.way, 0);
        EXPECT_GT((centreX(home->pageButtons[1]) - centreX(home->pageButtons[0])) * c.way, 0);
        EXPECT_GT((centreX(home->scroller->nextButton) - centreX(home->scroller->prevButton)) * c.way, 0);

        engine::GameObject* band = home->levelNormalButton->scoreText->GetGameObject()->Parent();
        ASSERT_EQ(band->ChildCount(), 4);  // picture, number; picture, number
        const auto bounds = [band](int i) { return band->Child(i)->Rect()->ComputeScreenQuad().Bounds(); };
        EXPECT_GT((static_cast<float>(bounds(2).x) - static_cast<float>(bounds(0).x)) * c.way, 0)
            << "the score comes first";
        for (int figure : {0, 2}) {
            // A picture at index 0 or 2 is followed by its number at the next index. The gap is
            // measured in the reading direction, so a negative one means the two overlap or stand
            // in the wrong order.
            const engine::RectI picture = bounds(figure), number = bounds(figure + 1);
            auto* text = band->Child(figure + 1)->GetComponent<engine::Text>();
            const int gap = tessera::test::GapAfter(picture, number, c.way);
            EXPECT_GE(gap, 0) << figure;
            EXPECT_LT(gap, 10) << figure;
            EXPECT_EQ(text->Column(), c.way > 0 ? 0 : 2) << figure << ": aligned towards its picture";
        }

        // The way on glides the strip the way its arrow points.
        const float before = centreX(home->levelNormalButton);
        // Going to the next page moves the first card left when reading left to right, and right
        // when reading the other way. Times the way, both give a negative distance, and it must be
        // more than 100.
        Tap(home->scroller->nextButton);
        RunSeconds(0.5f);
        EXPECT_EQ(home->scroller->pageIndex, 1);
        EXPECT_LT((centreX(home->levelNormalButton) - before) * c.way, -100) << "the first page leaves against the reading way";
        EXPECT_TRUE(home->pageButtons[1]->checkmark->ActiveSelf());
    });
}

}  // namespace
