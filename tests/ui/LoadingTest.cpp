// The first scene's behaviour: the wait, the load of the home screen, the
// stepping spinner.
#include <gtest/gtest.h>

#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "ui/LoadingIcon.h"
#include "ui/LoadingUI.h"

namespace {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>());
        // The builder runs when the scene is loaded and fills the fixture's two pointers, so they
        // are null before that.
        engine::Scenes::Register("Loading", [this] {
            engine::GameObject::Create("Dispatcher")->AddComponent<core::FrameDispatcher>();
            engine::GameObject::Create("LoadingUI")->AddComponent<ui::LoadingUI>();
            engine::GameObject* icon = engine::GameObject::Create("Icon");
            // The component sits on the icon but turns its child: the angle has to be read from
            // the spinner.
            spinner = engine::GameObject::Create("Spinner", icon);
            loadingIcon = icon->AddComponent<ui::LoadingIcon>();
            loadingIcon->mainIcon = spinner;
            // Set before the first frame runs. At 0.25 seconds and 45 degrees a step, a full turn
            // takes eight steps, or two seconds.
            loadingIcon->timeStep = 0.25f;
            loadingIcon->oneStepAngle = -45;
        });
        engine::Scenes::Register("MainMenu", [] { engine::GameObject::Create("Title"); });
        engine::Scenes::Load("Loading");
        eng->RunFrame();
    }
    std::unique_ptr<engine::Engine> eng;
    // Both belong to the Loading scene and must not be used once MainMenu has replaced it.
    engine::GameObject* spinner = nullptr;
    ui::LoadingIcon* loadingIcon = nullptr;
};

TEST_F(LoadingTest, WaitsTwoSecondsThenShowsTheHomeScreen) {
    ASSERT_EQ(engine::Scenes::ActiveName(), "Loading");
    // The frame run in SetUp counts towards the wait too, so the check stays a little short of two
    // seconds.
    eng->RunSeconds(1.9f);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Loading");
    const bool reached = eng->UpdateUntil(30, [] { return engine::Scenes::ActiveName() == "MainMenu"; });
    EXPECT_TRUE(reached);
    // The bound from below: the home screen must not come early, however few updates it took.
    EXPECT_GE(engine::Time::RealNow(), 2.0);
}

TEST_F(LoadingTest, SpinnerTurnsInWholeSteps) {
    // Four steps a second: after a second, four times the step, never a part of one.
    eng->RunSeconds(1.01f);
    // The extra hundredth of a second puts the reading just past the fourth step, clear of
    // rounding at the boundary. Four steps of -45 give -180, and the sign is kept.
    const float angle = spinner->GetTransform().LocalRotation();
    EXPECT_FLOAT_EQ(angle, -180.0f);
    eng->RunFrame();
    EXPECT_FLOAT_EQ(spinner->GetTransform().LocalRotation(), angle) << "no motion between steps";
}

}  // namespace
