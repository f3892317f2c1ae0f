// The screen base: the shade, dialogs opening and closing under the one flag,
// dialogs that cannot be made, the message texts, the free-coins offers and
// the coin balance.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UiTestScene.h"
#include "engine/Templates.h"
#include "services/AdsManager.h"
#include "services/GameDataManager.h"
#include "ui/BaseUI.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/CoinsPanel.h"
#include "ui/DialogTemplates.h"
#include "ui/MessageDialog.h"
#include "ui/UiKit.h"

namespace {

using tessera::services::AdsManager;
using tessera::services::GameDataManager;
using tessera::services::SafeInt;

// A rewarded advertisement that is loaded at once and counts its showings.
class FakeAds : public tessera::services::IAdsPlatform {
public:
    // Subscribe keeps the events and Load raises the loaded one before it returns, so an ad is
    // ready within the call. Show only adds to the count: it raises no event, so a test sees the
    // request to show and nothing after it.
    struct Ad : tessera::services::IRewardedAd {
        explicit Ad(int& shown_) : shown(shown_) {}
        void Subscribe(Events e) override { events = std::move(e); }
        void Load(const tessera::services::AdRequest&) override {
            loaded = true;
            if (events.onLoaded) events.onLoaded();
        }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shown; }
        tessera::services::AdReward GetRewardItem() const override { return {"coins", 50}; }
        Events events;
        bool loaded = false;
        // Refers to the counter of the FakeAds that made the ad, so showings of several ads add up
        // in one place and the FakeAds has to outlive them.
        int& shown;
    };
    void SetRequestConfiguration(const tessera::services::RequestConfiguration&) override {}
    // Completion and main-thread actions run inside the call itself, so no frame has to pass for
    // either.
    void Initialize(std::function<void()> onComplete) override { onComplete(); }
    void RunOnMainThread(std::function<void()> action) override { action(); }
    std::unique_ptr<tessera::services::IRewardedAd> CreateRewardedAd(const std::string&) override {
        return std::make_unique<Ad>(shown);
    }
    int shown = 0;
};

// Puts a screen with its shade and dialog layers, a store button and the player's data on the bare
// canvas. The screen is not marked as initialized, so a test that opens the store has to call
// SetInitialized(true) first; the button is not wired to anything either.
class ScreenBaseTest : public uitest::UiScene {
protected:
    ScreenBaseTest() {
        // Dialogs are found by template path, so their builders must be registered before a test
        // opens one.
        ui::RegisterDialogTemplates();
        engine::BuildScope scope;
        progress = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        screen = canvas->AddComponent<ui::BaseUI>();
        storeButton = ui::UiKit::AddButton("StoreButton", canvas, {0.5f, 1}, {300, -60}, {96, 96}, ui::UiKit::BLUE,
                                           "sprites/ui/coins.svg");
        ui::UiKit::AddDialogLayers(screen, canvas);
    }

    // Only for tests that want an advertisement. Without this call the scene has no AdsManager,
    // and the free-coins offer ends in the message instead. The manager points at the fixture's
    // own fakeAds, whose counter the test reads afterwards.
    void AddAds() {
        engine::BuildScope scope;
        auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        ads->adsPlatform = &fakeAds;
        ads->rewardedAdUnitId = "test-unit";
    }

    engine::GameObject* Shade() const { return screen->shadePanel->GetGameObject(); }
    engine::GameObject* Dialogs() const { return screen->parentPanel->GetGameObject(); }
    // The dialog on screen, if one is.
    template <class T = ui::BaseDialog>
    T* OpenDialog() const {
        // Returns the first match in child order. A destroyed dialog may still be listed under its
        // parent, so it is skipped; asking for one kind gives null while another kind is open.
        for (int i = 0; i < Dialogs()->ChildCount(); ++i)
            if (auto* d = Dialogs()->Child(i)->GetComponent<T>(); d && !Dialogs()->Child(i)->IsDestroyed()) return d;
        return nullptr;
    }
    // A dialog exists before its pop-up or slide has ended, so it counts as open only when its
    // object has stopped tweening. The wait gives up after 120 frames, 2 seconds at the default
    // frame time, and returns false.
    bool RunUntilOpen() {
        return eng->UpdateUntil(120, [this] { return OpenDialog() && !engine::Tweens::IsTweening(OpenDialog()->GetGameObject()); });
    }
    // Waits for the flag, not for the dialog to vanish: the flag stays set while the shade fades,
    // which ends later.
    bool RunUntilInputBack() {
        return eng->UpdateUntil(120, [this] { return !screen->IsDialogShowing(); });
    }

    FakeAds fakeAds;
    GameDataManager* progress = nullptr;
    ui::BaseUI* screen = nullptr;
    ui::Button* storeButton = nullptr;
};

// Follows the flag through one opening and closing: set within ShowMessageDialog, still set when
// the dialog object has gone, and cleared only once the shade is gone too.
TEST_F(ScreenBaseTest, MessageDialogPopsUpAndInputComesBackOnlyAfterTheShadeFades) {
    eng->RunFrame();
    screen->ShowShadePanel();
    screen->ShowMessageDialog(ui::Messages::INFORMATION_TITLE, ui::Messages::LOG_IN_REQUIRED);
    EXPECT_TRUE(screen->IsDialogShowing()) << "from the very start of the opening";

    // Stops at the first frame that has a dialog, so the scale is read near the start of the
    // pop-up. RunUntilOpen would find it at full size already.
    ASSERT_TRUE(eng->UpdateUntil(30, [this] { return OpenDialog() != nullptr; }));
    engine::GameObject* dialogObject = OpenDialog()->GetGameObject();
    EXPECT_LT(dialogObject->GetTransform().LocalScale().x, 0.5f) << "pops up from a tenth of its size";
    ASSERT_TRUE(RunUntilOpen());
    // The tween has to end exactly on 1, so the scale is compared without a tolerance, unlike the
    // shade's alpha below.
    EXPECT_EQ(dialogObject->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(platform->WasPlayed("sounds/window_open.wav"));
    EXPECT_TRUE(Shade()->ActiveSelf());
    EXPECT_NEAR(screen->shadePanel->color.a, ui::BaseUI::SHADE_OPACITY, 1e-4f);

    Tap(OpenDialog()->closeButton->GetGameObject());
    ASSERT_TRUE(eng->UpdateUntil(60, [this] { return OpenDialog() == nullptr; }));
    EXPECT_TRUE(screen->IsDialogShowing()) << "the shade is still fading out";
    EXPECT_TRUE(Shade()->ActiveSelf());
    ASSERT_TRUE(RunUntilInputBack());
    EXPECT_FALSE(Shade()->ActiveSelf());
    EXPECT_TRUE(platform->WasPlayed("sounds/click.wav"));
}

TEST_F(ScreenBaseTest, MessageTextsAreShownWordForWord) {
    // The expected texts are spelled out, so a changed constant in ui::Messages fails the test.
    // Entry i here belongs to entry i of `shown`, and the loop's bound comes from this array
    // alone, so both need the same order and length. Letter case counts: the second title is
    // "Information", not "INFORMATION".
    const std::pair<const char*, const char*> messages[] = {
        {"ERROR", "LOG IN FAILED. CHECK YOUR INTERNET CONNECTION."},
        {"Information", "GAME HAS BEEN SUCCESSFULLY SAVED."},
        {"INFORMATION", "LOG IN REQUIRED."},
        {"INFORMATION", "REWARDED AD IS NOT AVAILABLE. PLEASE CHECK YOUR INTERNET CONNECTION."},
    };
    const std::pair<const char*, const char*> shown[] = {
        {ui::Messages::ERROR_TITLE, ui::Messages::LOG_IN_FAILED},
        {ui::Messages::SAVED_TITLE, ui::Messages::GAME_SAVED},
        {ui::Messages::INFORMATION_TITLE, ui::Messages::LOG_IN_REQUIRED},
        {ui::Messages::INFORMATION_TITLE, ui::Messages::REWARDED_AD_NOT_AVAILABLE},
    };
    for (size_t i = 0; i < std::size(messages); ++i) {
        screen->ShowShadePanel();
        screen->ShowMessageDialog(shown[i].first, shown[i].second);
        ASSERT_TRUE(RunUntilOpen());
        auto* dialog = OpenDialog<ui::MessageDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title->GetText(), messages[i].first);
        EXPECT_EQ(dialog->message->GetText(), messages[i].second);
        // Closing and waiting in each round keeps OpenDialog from finding the previous message in
        // the next one.
        screen->CloseDialog(dialog);
        ASSERT_TRUE(RunUntilInputBack());
    }
}

// Builders that do not give the screen a dialog of the kind it asked for.
TEST_F(ScreenBaseTest, ADialogThatCannotBeMadeShowsNothingAndLeavesNoShade) {
    // The first builder makes nothing; the second makes a real object under the parent, but
    // without a MessageDialog on it. The second is why the children are counted below: the stray
    // has to be removed, not just passed over.
    const std::pair<const char*, engine::TemplateBuilder> broken[] = {
        {"no object", [](engine::GameObject*) -> engine::GameObject* { return nullptr; }},
        {"not a message dialog",
         [](engine::GameObject* parent) { return ui::UiKit::AddRect("Stray", parent, {0.5f, 0.5f}, {}, {10, 10}); }},
    };
    for (const auto& [what, builder] : broken) {
        // Takes the place of the real message dialog's builder, so ShowMessageDialog runs its
        // usual path and meets the broken one.
        engine::Templates::Register(ui::BaseUI::DialogPath("MessageDialog"), builder);
        // The shade goes up first, so the last check shows that the failure takes it down again.
        screen->ShowShadePanel();
        screen->ShowMessageDialog("ERROR", "x");
        ASSERT_TRUE(RunUntilInputBack()) << what;
        // One more frame lets a destroyed stray leave the child list before it is counted.
        eng->RunFrame();
        EXPECT_EQ(Dialogs()->ChildCount(), 0) << what;
        EXPECT_FALSE(Shade()->ActiveSelf()) << what;
    }
}

TEST_F(ScreenBaseTest, AnUnknownDialogNameShowsNothing) {
    // Takes an opener's steps by hand: shade, flag, template load, CreateDialog. Nothing in the
    // routine clears the flag or the shade, so both must be undone by the failing CreateDialog.
    screen->ShowShadePanel();
    screen->SetDialogShowing(true);
    // The screen is a parameter and not a capture. A coroutine copies its parameters into its own
    // frame, while captures live in the lambda object, which is gone after this statement although
    // the routine may still be waiting for the load.
    screen->StartRoutine([](ui::BaseUI* s) -> engine::Routine {
        co_await engine::Templates::LoadAsync(ui::BaseUI::DialogPath("NoSuchDialog"));
        EXPECT_EQ(s->CreateDialog<ui::BaseDialog>("NoSuchDialog"), nullptr);
    }(screen));
    ASSERT_TRUE(RunUntilInputBack());
    EXPECT_FALSE(Shade()->ActiveSelf());
}

TEST_F(ScreenBaseTest, StoreButtonDoesNothingBeforeTheScreenIsReady) {
    eng->RunFrame();
    screen->OpenStoreDialog(storeButton);
    // A press taken by mistake would bring its dialog only after the squeeze and the load, so the
    // test waits before it looks.
    eng->RunSeconds(1);
    EXPECT_FALSE(screen->IsDialogShowing());
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(ScreenBaseTest, PressesWhileADialogOpensAreIgnored) {
    screen->SetInitialized(true);
    storeButton->onButtonPressed.Subscribe([this] { screen->OpenStoreDialog(storeButton); });
    eng->RunFrame();
    // Tap runs just two frames, one for the press and one for the release, so the next checks see
    // the very start of the opening.
    Tap(storeButton->GetGameObject());
    EXPECT_TRUE(screen->IsDialogShowing()) << "set when the press is taken, before the squeeze ends";
    EXPECT_TRUE(Shade()->ActiveSelf()) << "the shade comes at the start of the squeeze";
    // A second opener during the squeeze and the load: ignored, not queued.
    screen->ShowShadePanel();
    eng->RunSeconds(0.6f);
    screen->OpenStoreDialog(storeButton);
    ASSERT_TRUE(RunUntilOpen());
    // Gives a second dialog, had one been queued, time to appear; the child count would then be 2.
    eng->RunSeconds(1);
    EXPECT_EQ(Dialogs()->ChildCount(), 1);
    auto* store = OpenDialog<ui::StoreDialog>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->coinsText->GetText(), "+50");
    EXPECT_EQ(store->Rect()->anchoredPosition, store->AnchoredPosition()) << "slid in to its resting place";
}

TEST_F(ScreenBaseTest, SlideInStartsJustOutsideARandomSide) {
    eng->RunFrame();
    // Made straight from the template and shown again without closing, so one object serves all
    // the slides and neither the flag nor the shade is involved.
    engine::GameObject* object = engine::Templates::Instantiate(ui::BaseUI::DialogPath("StoreDialog"), Dialogs());
    auto* dialog = object->GetComponent<ui::BaseDialog>();
    // Two different values other than zero, so a swapped or dropped coordinate shows up.
    dialog->anchoredPosition = {20, 10};
    const engine::Vec2 panel = screen->parentPanel->Size();
    const engine::Vec2 size = dialog->Rect()->Size();
    // Half the panel plus half the dialog, measured from the centre, leaves the edges just
    // touching. With a panel 1000 wide and a dialog 400 wide, outX is 700: the dialog spans 500 to
    // 900 and the panel ends at 500.
    const float outX = (panel.x + size.x) * 0.5f, outY = (panel.y + size.y) * 0.5f;
    // Only the coordinate across the chosen side changes; the other keeps its resting value, 10
    // for left and right, 20 for top and bottom. The set compares floats exactly, so the sums
    // above must round as the screen's own do.
    const std::set<std::pair<float, float>> sides = {{-outX, 10}, {outX, 10}, {20, outY}, {20, -outY}};
    std::set<std::pair<float, float>> seen;
    // UiScene seeds the generator with 1, so the draws repeat from run to run. Were the sides
    // equally likely, 40 draws would miss one of them about once in 25,000 seeds.
    for (int i = 0; i < 40; ++i) {
        screen->ShowDialog(dialog, false);
        const engine::Vec2 start = dialog->Rect()->anchoredPosition;
        EXPECT_TRUE(sides.count({start.x, start.y})) << start.x << ", " << start.y;
        seen.insert({start.x, start.y});
        // Long enough for the slide to end, which both the resting-place check and the next start
        // rely on.
        eng->RunSeconds(0.6f);
        EXPECT_EQ(dialog->Rect()->anchoredPosition, (engine::Vec2{20, 10}));
    }
    EXPECT_EQ(seen, sides) << "each side comes up";
}

TEST_F(ScreenBaseTest, WithoutAnAdvertisementTheOfferGivesWayToTheMessage) {
    eng->RunFrame();
    screen->ShowShadePanel();
    screen->StartRoutine(screen->OpenFreeCoinsDialogAsync());
    ASSERT_TRUE(RunUntilOpen());
    auto* offer = OpenDialog<ui::FreeCoinsDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->coinsText->GetText(), "+50");

    Tap(offer->watchAdButton->GetGameObject());
    // Stops at the first frame with a message dialog. By then the offer must be gone, while the
    // flag and the shade hold without a gap between the two dialogs.
    ASSERT_TRUE(eng->UpdateUntil(60, [this] { return OpenDialog<ui::MessageDialog>() != nullptr; }));
    EXPECT_EQ(OpenDialog<ui::FreeCoinsDialog>(), nullptr);
    EXPECT_EQ(OpenDialog<ui::MessageDialog>()->message->GetText(), ui::Messages::REWARDED_AD_NOT_AVAILABLE);
    EXPECT_TRUE(screen->IsDialogShowing());
    EXPECT_TRUE(Shade()->ActiveSelf()) << "the screen stays shaded under the message";
    ASSERT_TRUE(RunUntilOpen());

    Tap(OpenDialog()->closeButton->GetGameObject());
    ASSERT_TRUE(RunUntilInputBack());
    EXPECT_FALSE(Shade()->ActiveSelf());
}

TEST_F(ScreenBaseTest, WithAnAdvertisementItPlaysAndTheScreenIsFreeAgain) {
    AddAds();
    // The fake answers at once, so two frames are enough for the manager to start and have an ad
    // ready.
    eng->RunFrames(2);
    ASSERT_TRUE(AdsManager::Instance()->IsRewardedVideoReady());
    screen->SetInitialized(true);
    screen->OpenStoreDialog(storeButton);
    ASSERT_TRUE(RunUntilOpen());
    auto* store = OpenDialog<ui::StoreDialog>();
    ASSERT_NE(store, nullptr);
    // The free-coins button and the close button pressed together: one outcome.
    Tap(store->freeCoinsButton->GetGameObject());
    // Tap has run two frames, so the free-coins press is already taken. This close must neither
    // stop the ad nor bring a second outcome.
    screen->CloseDialog(store);
    // The fake never reports that the ad has ended, so input has to come back without such an
    // event.
    ASSERT_TRUE(RunUntilInputBack());
    EXPECT_EQ(fakeAds.shown, 1);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(Shade()->ActiveSelf());
}

TEST_F(ScreenBaseTest, ClosingTwiceClosesOnce) {
    screen->ShowShadePanel();
    screen->ShowMessageDialog("INFORMATION", "x");
    ASSERT_TRUE(RunUntilOpen());
    ui::BaseDialog* dialog = OpenDialog();
    int clicks = 0;
    screen->CloseDialog(dialog);
    // No frame runs between the two calls, so the second finds the dialog still closing.
    screen->CloseDialog(dialog);
    ASSERT_TRUE(RunUntilInputBack());
    // No button is tapped in this test, so the click sounds count the closings; each match adds 1,
    // and a second closing would make 2.
    for (const auto& p : platform->PlayedSounds()) clicks += p.path == "sounds/click.wav";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shade()->ActiveSelf());
}

// The base constructor runs first, so the player's data already exists when the panel is made.
class CoinsPanelTest : public ScreenBaseTest {
protected:
    CoinsPanelTest() {
        engine::BuildScope scope;
        // The starting width of 10 matches no expected width, so a width seen in a test was set by
        // the panel.
        engine::GameObject* object = ui::UiKit::AddRect("CoinsPanel", canvas, {0, 1}, {120, -40}, {10, 64});
        panel = object->AddComponent<ui::CoinsPanel>();
        panel->coins = ui::UiKit::AddLabel("Coins", object, {}, {120, 50}, 32);
        panel->cashRegister = {"sounds/cash_register.wav", 1};
    }
    float Width() const { return panel->GetGameObject()->Rect()->Size().x; }
    ui::CoinsPanel* panel = nullptr;
};

TEST_F(CoinsPanelTest, WidthGrowsWithTheDigits) {
    // Up to three digits share the width 200, and each further digit adds 20: 1000 has four,
    // giving 220, and 54321 has five, giving 240.
    const std::pair<int, float> cases[] = {{0, 200}, {9, 200}, {99, 200}, {100, 200}, {1000, 220}, {54321, 240}};
    for (const auto& [balance, width] : cases) EXPECT_FLOAT_EQ(ui::CoinsPanel::WidthFor(balance), width) << balance;
}

TEST_F(CoinsPanelTest, ShowsTheBalanceAndRingsOnlyForGains) {
    eng->RunFrame();
    EXPECT_EQ(panel->coins->GetText(), "100") << "a new player's coins";
    EXPECT_FLOAT_EQ(Width(), 200);

    // 100 + 900 brings a fourth digit, so text, width and sound change together. No frame runs
    // before the checks: the panel follows the balance within the call.
    progress->AddCoins(SafeInt(900));
    EXPECT_EQ(panel->coins->GetText(), "1000");
    EXPECT_FLOAT_EQ(Width(), 220);
    // One and not two: showing the first balance of 100 made no sound.
    EXPECT_EQ(PlayCount("sounds/cash_register.wav"), 1);

    progress->TakeCoins(SafeInt(20));
    EXPECT_EQ(panel->coins->GetText(), "980");
    EXPECT_FLOAT_EQ(Width(), 200);
    EXPECT_EQ(PlayCount("sounds/cash_register.wav"), 1) << "spending is silent";

    panel->GetGameObject()->SetActive(false);  // an inactive panel does not listen
    progress->AddCoins(SafeInt(50));
    // The balance is 1030 by now; the text stays at the last value the panel heard.
    EXPECT_EQ(panel->coins->GetText(), "980");
}

TEST_F(CoinsPanelTest, AStretchedPanelKeepsItsAnchorsAndGetsTheWidth) {
    engine::RectTransform* rect = panel->GetGameObject()->Rect();
    // With anchors apart, the span between them counts towards the width, so the panel cannot
    // simply take 260 as its sizeDelta.
    rect->anchorMin = {0.1f, 1};
    rect->anchorMax = {0.2f, 1};
    progress->AddCoins(SafeInt(99900));  // 100000: six digits
    EXPECT_FLOAT_EQ(Width(), 260);
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0.1f, 1}));
}

}  // namespace
