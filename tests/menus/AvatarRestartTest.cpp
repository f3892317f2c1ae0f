// The avatar choice goes through the real local platform: chosen in the
// profile, it is there again after the program and its store start anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../services/TestSupport.h"
#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/ProfileButton.h"
#include "menus/ProfileDialog.h"
#include "menus/ProfileImageDialog.h"
#include "menus/ProfileTemplates.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "core/AudioManager.h"
#include "ui/BaseUI.h"
#include "ui/UiKit.h"

namespace {

using tessera::services::GameDataManager;
using tessera::services::PlatformServices;

// One run of the program's home screen over a data folder.
class HomeRun {
public:
    // Builds the home screen in dependency order: services, platform and engine, then the
    // managers, then the canvas with its button. Two runs over the same folder share nothing but
    // the files in it.
    explicit HomeRun(const std::filesystem::path& dataDir) {
        std::string error;
        services = PlatformServices::Create({dataDir, TESSERA_ASSETS_DIR "/config/services.json", false}, error);
        // A fatal ASSERT returns from its function, which gtest does not allow in a constructor.
        EXPECT_TRUE(services) << error;
        engine::HeadlessPlatform::Options options;
        options.dataDir = dataDir.string();
        auto owned = std::make_unique<engine::HeadlessPlatform>(options);
        // The raw pointer is taken before ownership moves to the engine; Tap needs it later to
        // feed in presses.
        platform = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned));
        menus::RegisterProfileTemplates();
        // Lives until the constructor ends, so all scene objects below are created inside it.
        engine::BuildScope scope;
        services->Start();
        engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
        engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
        progress = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        canvas->AddComponent<engine::Canvas>();
        screen = canvas->AddComponent<ui::BaseUI>();
        button = menus::ProfileButton::Add(canvas, {0, 1}, {80, -80}, screen);
        ui::UiKit::AddDialogLayers(screen, canvas);
    }
    // Ends the engine, and the platform it owns, while the services still exist. The raw pointers
    // below are not valid after this.
    ~HomeRun() { eng.reset(); }

    // Stops at the first frame where done holds, or gives up after the given number of frames.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) { return eng->UpdateUntil(frames, done); }
    void Tap(engine::Component* c) {
        // Press and release get a frame each, so the input code sees the pointer go down and come
        // up separately. The press lands on the centre of the component's rectangle, so it must be
        // on screen by then.
        platform->Press(0, c->GetGameObject()->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        platform->Release(0);
        eng->RunFrame();
    }
    void Wait(float seconds) {
        // Counts engine time, not wall time. The default frame limit still applies, so a very long
        // wait would end early.
        const float until = engine::Time::Now() + seconds;
        FramesUntil([until] { return engine::Time::Now() >= until; });
    }
    menus::ProfileDialog* Dialog() const {
        // Searched anew on each call, so the result is null while no dialog is open under the
        // panel.
        return screen->parentPanel->GetGameObject()->GetComponentInChildren<menus::ProfileDialog>();
    }

    // Declared first and therefore destroyed last, after everything that may use it.
    std::unique_ptr<PlatformServices> services;
    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Engine> eng;
    GameDataManager* progress = nullptr;
    ui::BaseUI* screen = nullptr;
    menus::ProfileButton* button = nullptr;
};

TEST(AvatarRestartTest, AChosenAvatarIsFoundAgainAfterARestart) {
    // Outlives both runs, as the second one must find what the first one wrote.
    tessera::services::test::TempDir data;
    const std::string& chosen = menus::Avatars()[7].sprite.path;
    {
        HomeRun run(data.Path());
        // Stored data must have arrived before the tap, or loading could overwrite the choice made
        // below.
        ASSERT_TRUE(run.FramesUntil([&] { return run.progress->IsInStepWithStorage(); }));
        run.Tap(run.button);
        run.Wait(1.2f);
        menus::ProfileDialog* dialog = run.Dialog();
        ASSERT_NE(dialog, nullptr);
        run.Tap(dialog->profileImageButton.Get());
        run.Wait(0.6f);
        ASSERT_NE(dialog->Picker(), nullptr);
        ui::Button* pick = nullptr;
        // A std::function because the lambda calls itself to walk the whole tree. Name and id are
        // both checked, since an id of 7 alone could belong to another kind of button.
        std::function<void(engine::GameObject*)> find = [&](engine::GameObject* o) {
            if (auto* b = o->GetComponent<ui::Button>(); b && o->Name() == "Avatar" && b->buttonId == 7) pick = b;
            for (int i = 0; i < o->ChildCount(); ++i) find(o->Child(i));
        };
        find(dialog->Picker()->GetGameObject());
        ASSERT_NE(pick, nullptr);
        run.Tap(pick);
        run.Wait(0.6f);
        // The picture on the home screen is checked with the dialog closed, so the choice has to
        // have reached the button itself.
        run.Tap(dialog->closeButton.Get());
        run.Wait(1);
        EXPECT_EQ(run.button->profileImage->sprite.path, chosen);
    }
    // The first run ended with its block, so its engine and services are gone before this one
    // opens the folder.
    HomeRun second(data.Path());
    EXPECT_NE(second.button->profileImage->sprite.path, chosen);  // defaults until the store has loaded
    ASSERT_TRUE(second.FramesUntil([&] { return second.progress->IsInStepWithStorage(); }));
    // The index shows that the choice was stored; the picture below shows that the button follows
    // loaded data without any dialog being opened.
    EXPECT_EQ(second.progress->GetGameData().AvatarIndex, 7u);
    EXPECT_EQ(second.button->profileImage->sprite.path, chosen);
}

}  // namespace
