// The grown-ups' button: only an unbroken 3-second hold presses it.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "ui/GrownUpButton.h"
#include "ui/UiKit.h"

namespace {

class GrownUpButtonTest : public uitest::UiScene {
protected:
    GrownUpButtonTest() {
        engine::BuildScope scope;
        button = ui::UiKit::AddGrownUpButton("Gate", canvas, {0.5f, 0.5f}, {}, {90, 90}, ui::UiKit::BLUE,
                                             "sprites/ui/settings.svg");
        button->onButtonPressed.Subscribe([this] { ++presses; });
        eng->RunFrame();
    }

    // Worked out at each call from the current layout, so it stays right if the button moves.
    engine::Vec2 Middle() const { return button->Rect()->ComputeScreenQuad().Center(); }

    // A finger on the button for `seconds`, then `gap` seconds off it.
    void Hold(float seconds, float gap = 0) {
        // The frame after the press lets the button notice the finger before the time is counted,
        // so the real hold is slightly longer than asked. The cases keep clear of exactly 3 s for
        // that reason.
        platform->Press(0, Middle());
        eng->RunFrame();
        RunUntilTime(engine::Time::Now() + seconds);
        platform->Release(0);
        eng->RunFrame();
        if (gap > 0) RunUntilTime(engine::Time::Now() + gap);
    }

    ui::GrownUpButton* button = nullptr;
    int presses = 0;
};

TEST_F(GrownUpButtonTest, OnlyAnUnbrokenThreeSecondHoldPresses) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> holds;  // seconds down, then seconds off
        int presses;
    };
    // Forty taps of 0.1 s add up to 4 s of contact, more than a full hold, so this fails if
    // contact time is summed across lifts.
    const std::vector<std::pair<float, float>> flurry(40, {0.1f, 0.05f});
    const std::vector<Case> cases = {
        {"a tap", {{0.05f, 0}}, 0},
        {"a press of 2.9 s", {{2.9f, 0}}, 0},
        {"a flurry of taps for 6 s", flurry, 0},
        {"two holds of 2 s with a lift between", {{2, 0.05f}, {2, 0}}, 0},
        {"a hold of 3 s", {{3.05f, 0}}, 1},
        {"a hold of 10 s presses once", {{10, 0}}, 1},
    };
    for (const Case& c : cases) {
        // The button and the counter are shared by all the cases, so the count starts afresh for
        // each.
        presses = 0;
        RunUntilTime(engine::Time::Now() + 1);  // past the tap rate of the last case
        for (const auto& [down, off] : c.holds) Hold(down, off);
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_FALSE(button->IsHolding()) << c.what;
    }
}

TEST_F(GrownUpButtonTest, TheRingFillsWhileHeldAndEmptiesWhenLetGo) {
    // Built with the ring's own width and no progress, so the two texts can be compared exactly.
    const std::string empty = ui::GrownUpButton::RingSvg(button->ring->GetGameObject()->Rect()->sizeDelta.x, 0);
    EXPECT_EQ(button->ring->sprite.svgText, empty) << "the dashed track marks the button before any hold";
    // Pressed by hand and not through Hold, because the ring has to be read while the finger is
    // still down.
    platform->Press(0, Middle());
    eng->RunFrame();
    RunUntilTime(engine::Time::Now() + 1.5f);
    const std::string half = button->ring->sprite.svgText;
    EXPECT_NE(half, empty);
    // The hold is now about 2.5 s old: fuller than before, yet short of the 3 s that would press
    // the button.
    RunUntilTime(engine::Time::Now() + 1.0f);
    EXPECT_NE(button->ring->sprite.svgText, half) << "it goes on filling";
    platform->Release(0);
    eng->RunFrame();
    EXPECT_EQ(button->ring->sprite.svgText, empty);
    EXPECT_EQ(presses, 0);
}

TEST_F(GrownUpButtonTest, AKeyHeldDownPassesLikeAFinger) {
    button->BeginHold();
    RunUntilTime(engine::Time::Now() + 2.9f);
    button->EndHold();
    EXPECT_EQ(presses, 0);
    // The second hold must count from zero; the 2.9 s before it may not be carried over.
    button->BeginHold();
    RunUntilTime(engine::Time::Now() + 3.1f);
    // EndHold has not been called, so the press comes when the time is up and not at the release.
    EXPECT_EQ(presses, 1);
}

}  // namespace
