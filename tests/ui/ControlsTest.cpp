// The game's own controls: the tap rate, presses that must not count, the
// press animation, the switches, the curtain and the pointing hand.
#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "ui/Button.h"
#include "ui/HandIcon.h"
#include "ui/HelpButton.h"
#include "ui/MultiToggleButton.h"
#include "ui/PauseButton.h"
#include "ui/ScreenTransition.h"
#include "ui/SliderToggle.h"
#include "ui/ToggleButton.h"
#include "ui/Utils.h"

namespace {

using uitest::UiScene;

// Sprite("a") gives the path "sprites/ui/a.svg" and leaves the second field empty.
engine::ImageSource Sprite(const char* name) { return {std::string("sprites/ui/") + name + ".svg", ""}; }

// Tenths of a second, so the presses fall exactly on the times of the rule.
class TapRateTest : public UiScene {
protected:
    TapRateTest() : UiScene(0.1) {}
};

TEST_F(TapRateTest, PressesCloserThanTheTapRateAreDropped) {
    engine::GameObject* object = AddRect("Controls", {100, 100});
    auto* button = object->AddComponent<ui::Button>();
    auto* toggle = object->AddComponent<ui::ToggleButton>();
    auto* pause = object->AddComponent<ui::PauseButton>();
    struct Control {
        const char* name;
        engine::Event<>* pressed;
        std::function<void()> press;
    };
    // Each row pairs a control's event with the call that presses it, so one loop can hold three
    // unrelated classes to the same rule. The pause button is driven through OnSelect, the other
    // two through Press.
    const Control controls[] = {
        {"Button", &button->onButtonPressed, [=] { button->Press(); }},
        {"ToggleButton", &toggle->onButtonPressed, [=] { toggle->Press(); }},
        {"PauseButton", &pause->onButtonPressed, [=] { pause->OnSelect(0, {}); }},
    };
    std::vector<int> fired(std::size(controls), 0);
    // The index is captured by value so that each subscriber keeps its own counter; the vector is
    // captured by reference and already has its final size.
    for (size_t i = 0; i < std::size(controls); ++i) controls[i].pressed->Subscribe([&fired, i] { ++fired[i]; });

    // 1.4 is within half a second of 1.0; 1.6 is past it.
    const std::pair<float, int> timeline[] = {{1.0f, 1}, {1.4f, 1}, {1.6f, 2}};
    // The expected counts are running totals. The press at 1.4 is dropped and the total stays 1.
    // The press at 1.6 counts because it is 0.6 s after the last accepted one at 1.0; if the
    // dropped press had restarted the wait, it would be only 0.2 s late and would be lost too.
    for (const auto& [time, expected] : timeline) {
        RunUntilTime(time);
        for (size_t i = 0; i < std::size(controls); ++i) {
            controls[i].press();
            EXPECT_EQ(fired[i], expected) << controls[i].name << " at " << time;
        }
    }
}

TEST_F(TapRateTest, TheVeryFirstPressCounts) {
    auto* button = AddRect("Button", {100, 100})->AddComponent<ui::Button>();
    int fired = 0;
    button->onButtonPressed.Subscribe([&] { ++fired; });
    // One frame of 0.1 s puts the press very near time zero. A last-press time that began at 0
    // instead of the special value would make this press look too close to an earlier one.
    eng->RunFrame();
    button->Press();
    EXPECT_EQ(fired, 1) << "no earlier press to be too close to";
}

TEST_F(TapRateTest, ANonInteractableControlNeverFiresNorCountsThePress) {
    engine::GameObject* object = AddRect("Controls", {100, 100});
    auto* button = object->AddComponent<ui::Button>();
    auto* toggle = object->AddComponent<ui::ToggleButton>();
    int fired = 0;
    button->onButtonPressed.Subscribe([&] { ++fired; });
    toggle->onButtonPressed.Subscribe([&] { ++fired; });
    button->interactable = toggle->interactable = false;
    RunUntilTime(1.0f);
    button->Press();
    toggle->Press();
    EXPECT_EQ(fired, 0);
    // The time of the last press must still hold its initial marker, which shows that the refused
    // press was not recorded.
    EXPECT_EQ(button->lastTime, ui::NO_PRESS_YET);
    EXPECT_EQ(toggle->lastTime, ui::NO_PRESS_YET);
    // The dropped press did not start the tap-rate wait: at once interactable, it fires.
    button->interactable = toggle->interactable = true;
    // Only 0.1 s has gone by since the refused presses, well inside the half-second wait, so both
    // controls can fire here only if those presses left no trace.
    RunUntilTime(1.1f);
    button->Press();
    toggle->Press();
    EXPECT_EQ(fired, 2);
}

TEST_F(TapRateTest, AFingerDownFiresWithoutWaitingForTheRelease) {
    engine::GameObject* object = AddRect("Button", {100, 100}, {120, -80});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<ui::Button>();
    int fired = 0;
    button->onButtonPressed.Subscribe([&] { ++fired; });
    eng->RunFrame();
    // This press goes in through the platform's pointer input at the button's centre on screen,
    // not through Press, so the route from finger to control is tested as well. A frame must run
    // after each platform call for the input to be handled.
    platform->Press(0, object->Rect()->ComputeScreenQuad().Center());
    eng->RunFrame();
    EXPECT_EQ(fired, 1);
    platform->Release(0);
    eng->RunFrame();
    EXPECT_EQ(fired, 1) << "the release does nothing";
}

class PressAnimationTest : public UiScene {};

TEST_F(PressAnimationTest, SoundAndShadeAtTheStartActionAfterTheSqueeze) {
    engine::GameObject* object = AddRect("Button", {100, 100});
    std::vector<std::string> order;
    float minScale = 1;
    float startedAt = -1, endedAt = -1;
    const core::AudioData click{"sounds/click.wav", 1};
    // The callback given here runs when the squeeze is over, while the one given to OnStart runs
    // at its beginning. The scale is checked inside the callback because an action may use the
    // button at once and must find it at full size.
    ui::Utils::ButtonPressed(object->Rect(), click, 0.8f, [&] {
        order.push_back("action");
        endedAt = engine::Time::Now();
        EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    }).OnStart([&] {
        order.push_back("shade");
        startedAt = engine::Time::Now();
    });
    EXPECT_TRUE(platform->WasPlayed("sounds/click.wav")) << "the click is heard at the touch";
    // The loop ends when both callbacks have run or at 2 s of engine time, so a callback that
    // never comes fails the checks below instead of hanging the test.
    while (order.size() < 2 && engine::Time::Now() < 2) {
        eng->RunFrame();
        // The scale is sampled once a frame, and no frame has to land exactly on the turning
        // point, which is why the check on the minimum allows 0.02.
        minScale = std::min(minScale, object->GetTransform().LocalScale().x);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"shade", "action"}));
    EXPECT_NEAR(minScale, 0.8f, 0.02f);
    EXPECT_NEAR(endedAt - startedAt, 0.3f, 0.02f) << "down and back, 0.15 s each";
    EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(PressAnimationTest, ASqueezeStartedMidSqueezeStillEndsAtFullSize) {
    engine::GameObject* object = AddRect("Button", {100, 100});
    ui::Utils::ButtonPressed(object->Rect(), {}, 0.8f);
    // At 0.1 s the first squeeze is still on its way down, as the bottom comes at 0.15 s. The
    // object is therefore smaller than full size when the second begins, and a squeeze that took
    // the current scale as its resting size would leave the button shrunken.
    eng->RunSeconds(0.1f);
    bool done = false;
    ui::Utils::ButtonPressed(object->Rect(), {}, 0.8f, [&] { done = true; });
    // Waiting for the callback alone would not be enough: a leftover tween from the first squeeze
    // could still change the scale after the check.
    eng->UpdateUntil(60, [&] { return done && !engine::Tweens::IsTweening(object); });
    EXPECT_TRUE(done);
    EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
}

class LoadSceneTest : public UiScene {
protected:
    LoadSceneTest() {
        // The scene is registered as a bare counter, so a load can be observed without building
        // anything.
        engine::Scenes::Register("Target", [this] { ++targetLoads; });
        engine::GameObject* curtainObject = AddRect("Curtain", {960, 540});
        curtainObject->Rect()->Stretch();
        curtain = curtainObject->AddComponent<engine::Image>();
        // The transition sits on the canvas and not on the curtain, so switching the curtain's
        // object off does not switch off the component that has to bring it back.
        transition = canvas->AddComponent<ui::ScreenTransition>();
        transition->screen = curtain;
        curtainObject->SetActive(false);
        button = AddRect("Button", {100, 100});
    }
    int targetLoads = 0;
    engine::Image* curtain = nullptr;
    ui::ScreenTransition* transition = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(LoadSceneTest, WithAContinuationTheSceneIsNeverLoaded) {
    int continued = 0;
    // With a continuation the press and the fade run as usual, but the callback takes the place of
    // the load. The 2 s below are far more than the 0.8 s both steps need, so a late load would be
    // caught too.
    ui::Utils::LoadScene(button->Rect(), {}, transition, "Target", 0.8f, [&] {
        ++continued;
        EXPECT_FLOAT_EQ(curtain->color.a, 1) << "only once the curtain is opaque";
    });
    eng->RunSeconds(2);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(targetLoads, 0);
    EXPECT_TRUE(curtain->GetGameObject()->ActiveSelf());
}

TEST_F(LoadSceneTest, WithoutOneTheSceneLoadsBehindTheOpaqueCurtain) {
    ui::Utils::LoadScene(button->Rect(), {}, transition, "Target", 0.8f);
    eng->RunSeconds(0.7f);  // 0.3 s press, then 0.5 s of curtain
    EXPECT_EQ(targetLoads, 0);
    // The total is now 0.9 s, just past the 0.8 s that press and curtain take together; the
    // earlier check at 0.7 s came just before it.
    eng->RunSeconds(0.2f);
    EXPECT_EQ(targetLoads, 1);
}

TEST_F(LoadSceneTest, CoveringAtOnceStopsAFadeOutThatWasRunning) {
    transition->SetScreenActive(true, engine::Color::Black());
    transition->CrossFadeEnd();
    // The fade-out is stopped partway, while it is still running. The full second after the new
    // cover would give it ample time to finish and hide the curtain if it had survived.
    eng->RunSeconds(0.2f);
    transition->SetScreenActive(true, engine::Color::Black());
    eng->RunSeconds(1);
    EXPECT_TRUE(curtain->GetGameObject()->ActiveSelf()) << "the old fade-out must not uncover the scene";
    EXPECT_FLOAT_EQ(curtain->color.a, 1);
}

TEST_F(LoadSceneTest, FadeOutEndsHidden) {
    transition->SetScreenActive(true, engine::Color::Black());
    EXPECT_EQ(curtain->GetGameObject()->SiblingIndex(), canvas->ChildCount() - 1) << "on top of the screen";
    transition->CrossFadeEnd();
    // Slightly longer than the fade-out, so its end step, which switches the curtain's object off,
    // has run as well.
    eng->RunSeconds(0.6f);
    EXPECT_FALSE(curtain->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(curtain->color.a, 0);
}

class SwitchesTest : public UiScene {};

TEST_F(SwitchesTest, MultiToggleButtonCyclesItsPictures) {
    engine::GameObject* object = AddRect("Colour", {100, 100});
    auto* image = object->AddComponent<engine::Image>();
    auto* multi = object->AddComponent<ui::MultiToggleButton>();
    multi->image = image;
    multi->sprites = {Sprite("a"), Sprite("b"), Sprite("c")};

    multi->Initialize(5);  // past the end: first picture, state kept as given
    EXPECT_EQ(multi->CurrentState(), 5);
    EXPECT_EQ(image->sprite.path, "sprites/ui/a.svg");
    // The first step leads from the out-of-range state 5 to 0, and the fourth wraps from 2 back to
    // 0, since there are three pictures.
    const std::pair<int, const char*> steps[] = {{0, "a"}, {1, "b"}, {2, "c"}, {0, "a"}, {1, "b"}};
    for (const auto& [state, sprite] : steps) {
        multi->Switch();
        EXPECT_EQ(multi->CurrentState(), state);
        EXPECT_EQ(image->sprite.path, std::string("sprites/ui/") + sprite + ".svg");
    }
    multi->Initialize(-2);  // a bad stored state shows the first picture instead of reading outside
    EXPECT_EQ(image->sprite.path, "sprites/ui/a.svg");
}

TEST_F(SwitchesTest, SliderToggleShowsItsValue) {
    // Declared outside the block because the objects are used after the build scope has closed.
    engine::GameObject* object;
    engine::Slider* slider;
    engine::GameObject* fill;
    engine::Image* handle;
    ui::SliderToggle* toggle;
    {
        engine::BuildScope scope;  // configured before it starts listening, as a template does
        object = AddRect("Switch", {120, 64});
        slider = object->AddComponent<engine::Slider>();
        fill = AddRect("Fill", {120, 64}, {}, object);
        handle = AddRect("Handle", {64, 64}, {}, object)->AddComponent<engine::Image>();
        toggle = object->AddComponent<ui::SliderToggle>();
        toggle->slider = slider;
        toggle->handleImage = handle;
        toggle->fillArea = fill;
        toggle->onSprite = Sprite("on");
        toggle->offSprite = Sprite("off");
    }
    eng->RunFrame();

    struct Case {
        float value;
        bool fillShown;
        const char* handleSprite;
    };
    // The value 0 comes twice, so the return from on to off is tested as well as the first
    // showing.
    for (const Case& c : {Case{0, false, "sprites/ui/off.svg"}, Case{1, true, "sprites/ui/on.svg"},
                          Case{0, false, "sprites/ui/off.svg"}}) {
        toggle->Initialize(c.value);
        EXPECT_EQ(slider->Value(), c.value);
        EXPECT_EQ(fill->ActiveSelf(), c.fillShown) << c.value;
        EXPECT_EQ(handle->sprite.path, c.handleSprite) << c.value;
    }
    // The slider is changed directly here, so the switch has to learn of it by listening;
    // Initialize plays no part.
    slider->SetValue(1);  // the finger moved it
    EXPECT_TRUE(fill->ActiveSelf());
    EXPECT_EQ(handle->sprite.path, "sprites/ui/on.svg");

    object->SetActive(false);  // an inactive switch no longer listens
    slider->SetValue(0);
    EXPECT_EQ(handle->sprite.path, "sprites/ui/on.svg");

    toggle->fillArea = nullptr;  // without a fill area only the handle changes
    object->SetActive(true);
    // The slider was already set to 0 while the switch was inactive, so the handle must come out
    // right even though this value brings no change.
    toggle->Initialize(0);
    EXPECT_EQ(handle->sprite.path, "sprites/ui/off.svg");
}

TEST_F(SwitchesTest, ToggleAndHelpButtonsShowTheirState) {
    engine::GameObject* object = AddRect("Sound", {100, 100});
    auto* image = object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<ui::ToggleButton>();
    toggle->image = image;
    toggle->on = Sprite("sound_on");
    toggle->off = Sprite("sound_off");
    toggle->Initialize(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->sprite.path, "sprites/ui/sound_on.svg");
    // One call has to change both the state and the picture, or the button would show the opposite
    // of what IsOn reports.
    toggle->Switch();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(image->sprite.path, "sprites/ui/sound_off.svg");

    engine::GameObject* helpObject = AddRect("Help", {100, 100});
    auto* help = helpObject->AddComponent<ui::HelpButton>();
    help->image = helpObject->AddComponent<engine::Image>();
    help->rotationOn = Sprite("help_turn");
    help->rotationOff = Sprite("help_drag");
    help->Initialize(true);
    EXPECT_EQ(help->image->sprite.path, "sprites/ui/help_turn.svg");
    help->Initialize(false);
    EXPECT_EQ(help->image->sprite.path, "sprites/ui/help_drag.svg");
}

class HandIconTest : public UiScene {};

TEST_F(HandIconTest, BobsBetweenItsStartAndDistanceOnlyWhileShown) {
    engine::GameObject* object = AddRect("Hand", {80, 80}, {200, 0});
    auto* hand = object->AddComponent<ui::HandIcon>();
    // Only the lower end is set here. The expected top of -50 therefore relies on the component's
    // own default travel of 50 units.
    hand->oscilationStart = -100;
    eng->RunFrame();
    EXPECT_TRUE(hand->IsShowing()) << "the template made it visible";

    // Both start far outside the possible range, so the first sampled frame replaces them.
    float low = 1e9f, high = -1e9f;
    // The run has to be long enough for the hand to reach both ends of its path, as the extremes
    // are read from these samples alone.
    for (int i = 0; i < 120; ++i) {
        eng->RunFrame();
        const engine::Vec2 p = object->Rect()->anchoredPosition;
        EXPECT_FLOAT_EQ(p.x, 200);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(low, -100, 0.5f);
    EXPECT_NEAR(high, -50, 0.5f);

    hand->SetVisible(false);
    EXPECT_FALSE(object->ActiveSelf());
    const float y = object->Rect()->anchoredPosition.y;
    eng->RunSeconds(1);
    // No frame runs between showing the hand and comparing its height, so this also catches a
    // restart from the lower end on being shown.
    hand->SetVisible(true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(object->Rect()->anchoredPosition.y, y) << "its clock stood still while hidden";
}

class SlideTest : public UiScene {};

TEST_F(SlideTest, LeanMoveSetsTheStartThenSlides) {
    engine::GameObject* panel = AddRect("Panel", {200, 100}, {10, 20});
    engine::RectTransform* rect = panel->Rect();
    // The start is applied at once, before any frame: x jumps from 10 to -300 while y keeps its
    // 20. Otherwise the panel would be drawn for a frame at its old place.
    ui::Utils::LeanMoveX(rect, -300, 0, 0.5f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{-300, 20}));
    // The wait outlasts the 0.5 s slide, so the end position can be compared exactly.
    eng->RunSeconds(0.6f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 20}));
    // Here y jumps to 400 and slides to 50, and x must keep the 0 left by the slide before.
    ui::Utils::LeanMoveY(rect, 400, 50, 0.5f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 400}));
    eng->RunSeconds(0.6f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 50}));
    ui::Utils::LeanMove(rect, {1, 2}, {30, 40}, 0.5f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{1, 2}));
    eng->RunSeconds(0.6f);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{30, 40}));
}

}  // namespace
