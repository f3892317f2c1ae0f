/*
 * Runs the menus in a real engine on a headless platform, so a test can tap, drag, press back and
 * let time pass without a window. The constructor registers the scenes and creates the progress
 * store and the level before a screen is loaded. LoadHome and LoadSelection then load a scene and
 * wait for its new screen. Input is handed to the platform and takes effect as frames run, so the
 * input helpers run frames themselves. One fake cloud serves the store, the home screen and its
 * leaderboard buttons.
 */
#pragma once
// The real home screen and board selection on the headless platform, with the
// progress store and a cloud platform that answers when the test says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../services/TestSupport.h"
#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/HomeScreen.h"
#include "menus/HomeUI.h"
#include "menus/LeaderBoardButton.h"
#include "menus/SelectBoardScreen.h"
#include "menus/SelectBoardUI.h"
#include "services/GameDataManager.h"
#include "services/LeaderboardsManager.h"
#include "ui/GrownUpButton.h"
#include "ui/SceneFrame.h"
#include "core/AudioManager.h"
#include "ui/DialogTemplates.h"
#include "ui/Level.h"
#include "ui/MessageDialog.h"

namespace menustest {

// Sign-in waits for Answer; leaderboards shown are recorded.
class FakeCloud : public tessera::services::test::FakeGameServices {
public:
    bool signedIn = false;
    bool initialized = true;
    int signIns = 0;
    std::vector<std::string> shownBoards;

    // Keeps the callback until Answer, so a test can look at the screen while a sign-in is
    // running. A second call before the answer replaces the waiting callback.
    void SignIn(bool, std::function<void(bool)> onComplete) override {
        ++signIns;
        pending = std::move(onComplete);
    }
    // The flag is set before the callback runs, so a callback that asks IsSignedIn sees the
    // result. The callback is moved out and cleared first, so one that signs in again can store a
    // new one without losing it. The event comes last, and on success only.
    void Answer(bool success) {
        signedIn = success;
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(success);
        if (success) OnSignedInChanged.Invoke(true);
    }
    bool IsSignedIn() const override { return signedIn; }
    bool WasSignInCancelled() const override { return cancelled; }
    bool cancelled = false;
    std::string name = "Zo\xC3\xAB";
    std::string GetPlayerDisplayName() const override { return signedIn ? name : std::string(); }
    bool guestProgress = false;  // what CanTakeGuestProgress answers
    int taken = 0;
    // Once taken, the progress is not offered again until a test sets the count back to 0.
    bool CanTakeGuestProgress() override { return guestProgress && taken == 0; }
    void TakeGuestProgress() override { ++taken; }
    bool IsInitialized() const override { return initialized; }
    void ShowLeaderboard(std::string_view id) override { shownBoards.emplace_back(id); }

private:
    std::function<void(bool)> pending;
};

class MenusTest : public ::testing::Test {
protected:
    MenusTest() {
        auto owned = std::make_unique<engine::HeadlessPlatform>();
        // The engine takes ownership on the next line. This pointer stays usable for as long as
        // eng lives.
        platform = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned));
        engine::Random::Seed(1);
        menus::HomeUI::CloudInitialized = false;
        ui::RegisterDialogTemplates();
        settings.leaderboardIds = {{"LeaderScore", "all"}, {"NonRotatableLeaderScore", "normal"},
                                   {"RotatableLeaderScore", "hard"}};
        tessera::services::LeaderboardsManager::Configure(&cloud, &settings);
        engine::Scenes::Register("MainMenu", [this] {
            menus::HomeUI* home = menus::BuildHomeScreen(SceneCanvas());
            home->gameServices = &cloud;
            for (const char* name : {"LeaderboardButton", "ModeLeaderboardButton"})
                home->GetGameObject()->Find(name)->GetComponent<menus::LeaderBoardButton>()->gameServices = &cloud;
        });
        engine::Scenes::Register("SelectBoard", [] { menus::BuildSelectBoardScreen(SceneCanvas()); });
        engine::Scenes::Register("BlockGame", [this] {
            ++gameScenes;
            SceneCanvas();
        });
        {
            engine::BuildScope scope;
            auto* data =
                engine::GameObject::Create("GameDataManager")->AddComponent<tessera::services::GameDataManager>();
            data->gameServices = &cloud;
            // Kept across scene loads, so progress set before LoadHome is still there for the new
            // screen.
            data->isPersistant = true;
            engine::GameObject::Create("Level")->AddComponent<ui::Level>();  // kept for the whole run
        }
        cloud.OnLoadComplete.Invoke(true);  // stored progress read: saves reach the cloud from now on
    }
    // The manager holds pointers to two members of this fixture, so they are taken back before
    // those members are destroyed.
    ~MenusTest() override { tessera::services::LeaderboardsManager::Configure(nullptr, nullptr); }

    static tessera::services::GameDataManager& Progress() { return *tessera::services::GameDataManager::Instance(); }
    static ui::Level& CurrentLevel() { return *ui::Level::Instance(); }

    // What every scene of the game starts with, and its canvas.
    static engine::GameObject* SceneCanvas() {
        engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
        engine::GameObject::Create("Level")->AddComponent<ui::Level>();
        engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
        return ui::AddCanvas();  // with the keys' focus, as every screen of the game
    }

    // A new screen of its kind has finished its start-up.
    template <class Screen>
    bool Arrived(const engine::Handle<Screen>& before) {
        // The handle turns null when the old screen is destroyed. Without that check a reload of
        // the same scene would be satisfied at once by the screen that is about to go.
        return eng->UpdateUntil(60, [&before] { return !before && Screen::Current() && Screen::Current()->IsInitialized(); });
    }
    menus::HomeUI* LoadHome() {
        const engine::Handle<menus::HomeUI> before = menus::HomeUI::Current();
        engine::Scenes::Load("MainMenu");
        EXPECT_TRUE(Arrived(before));
        RunSeconds(0.6f);  // the curtain lifts
        return menus::HomeUI::Current();
    }
    menus::SelectBoardUI* LoadSelection(core::LevelMode mode, int boardIndex) {
        CurrentLevel().SetMode(mode);
        CurrentLevel().SetBoardIndex(boardIndex);
        const engine::Handle<menus::SelectBoardUI> before = menus::SelectBoardUI::Current();
        engine::Scenes::Load("SelectBoard");
        EXPECT_TRUE(Arrived(before));
        return menus::SelectBoardUI::Current();
    }

    void RunSeconds(float s) {
        const float until = engine::Time::Now() + s;
        // The small tolerance keeps rounding in the clock from costing one more frame.
        eng->UpdateUntil(100000, [until] { return engine::Time::Now() >= until - 1e-4f; });
    }
    // A finger down on the middle of the object and up again, through the UI.
    void Tap(engine::GameObject* object) {
        // The press lands on a place on the screen, not on the object itself, so something lying
        // over it, such as a dialog's shade, can take it instead.
        platform->Press(0, object->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        platform->Release(0);
        eng->RunFrame();
    }
    void Tap(engine::Component* control) { Tap(control->GetGameObject()); }
    // A finger held on a grown-ups' button until it gives way.
    void HoldDown(engine::Component* control) {
        platform->Press(0, control->GetGameObject()->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        // A tenth of a second more than the hold time, so rounding cannot leave the press just
        // short.
        RunSeconds(ui::GrownUpButton::HOLD_TIME + 0.1f);
        platform->Release(0);
        eng->RunFrame();
    }
    void PressBack() {
        platform->PressBack();
        eng->RunFrame();
    }
    int PlayCount(const std::string& path) const {
        int n = 0;
        for (const auto& p : platform->PlayedSounds()) n += p.path == path ? 1 : 0;
        return n;
    }

    // The dialog of that class open on the screen, if there is one.
    template <class T = ui::BaseDialog>
    static T* OpenDialog(const ui::BaseUI& screen) {
        // Looks through the direct children of the panel and skips one that is already destroyed
        // but still listed. With several open, the first child wins.
        engine::GameObject* panel = screen.parentPanel->GetGameObject();
        for (int i = 0; i < panel->ChildCount(); ++i)
            if (auto* d = panel->Child(i)->GetComponent<T>(); d && !panel->Child(i)->IsDestroyed()) return d;
        return nullptr;
    }
    static std::string MessageText(const ui::BaseUI& screen) {
        auto* dialog = OpenDialog<ui::MessageDialog>(screen);
        return dialog ? dialog->title->GetText() + " / " + dialog->message->GetText() : "";
    }
    static bool Active(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }

    // Declared before eng: members are destroyed in reverse order, so the engine and its screens
    // go while the cloud and the settings still exist.
    FakeCloud cloud;
    tessera::services::GameServicesSettings settings;
    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Engine> eng;
    int gameScenes = 0;
};

}  // namespace menustest
