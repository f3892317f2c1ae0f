// The completed dialog's contents: the star strip's fill, the time, the
// score against the stored best.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "../ReadingWays.h"

#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/LevelCompletedDialog.h"
#include "ui/ResultDialogTemplates.h"

namespace {

// Checks the completed dialog by building it from its registered template on a headless engine and
// reading its widgets straight back. The constructor prepares the engine, the templates and a
// canvas, and each case then makes its own dialog on that canvas. Most tests pass stars, seconds,
// score and stored best to Initialize and look at the result at once, with no frame run in
// between.
class ResultDialogsTest : public ::testing::Test {
protected:
    // The member eng is constructed before this body runs, so an engine already exists when the
    // templates are registered and the objects created.
    ResultDialogsTest() : eng(std::make_unique<engine::HeadlessPlatform>(engine::HeadlessPlatform::Options{})) {
        ui::RegisterResultDialogTemplates();
        engine::BuildScope scope;
        engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        canvas->AddComponent<engine::Canvas>();
    }
    ui::LevelCompletedDialog* Make() {
        return engine::Templates::Instantiate<ui::LevelCompletedDialog>(
            ui::BaseUI::DialogPath("LevelCompletedDialog"), canvas);
    }

    engine::Engine eng;
    engine::GameObject* canvas = nullptr;
};

TEST_F(ResultDialogsTest, StarsFillTheStripUpToTheirPlaceAndOtherCountsLeaveIt) {
    // Taken from a dialog that never saw Initialize, so the out-of-range cases compare with the
    // template's own fill, not a number copied here.
    const float untouched = Make()->starsImage->fillAmount;
    struct Case {
        int stars;
        float fill;
    };
    for (const Case c : {Case{0, 0.163f}, Case{1, 0.163f}, Case{2, 0.35f}, Case{3, 0.65f}, Case{4, 0.836f},
                         Case{5, 1.0f}, Case{-1, untouched}, Case{6, untouched}}) {
        // A new dialog for each count: a reused one would still hold 1.0 from five stars when -1
        // is tried, hiding the untouched value.
        ui::LevelCompletedDialog* dialog = Make();
        dialog->Initialize(c.stars, 10, 100, 0);
        EXPECT_FLOAT_EQ(dialog->starsImage->fillAmount, c.fill) << c.stars << " stars";
    }
}

// Read right to left, the dialog is: the stars fill from the right, the
// buttons run boards, again, next from the right, next pointing left.
TEST_F(ResultDialogsTest, TheDialogReadsTheLanguagesWay) {
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        ui::LevelCompletedDialog* dialog = Make();
        EXPECT_EQ(dialog->starsImage->fillFromRight, c.way < 0);
        const auto x = [](const engine::Handle<ui::Button>& part) { return part->GetGameObject()->Rect()->anchoredPosition.x; };
        // Multiplying by the way's sign lets one check serve both directions: a mirrored gap of
        // -100 times -1 is again above 0.
        EXPECT_GT((x(dialog->restartButton) - x(dialog->menuButton)) * c.way, 0);
        EXPECT_GT((x(dialog->nextButton) - x(dialog->restartButton)) * c.way, 0);
        EXPECT_EQ(dialog->nextButton->GetGameObject()->Find("Icon")->GetComponent<engine::Image>()->sprite.path,
                  c.nextArrow);
    });
}

TEST_F(ResultDialogsTest, OnlyAScoreAboveTheStoredBestIsANewBest) {
    struct Case {
        int score, best;
        bool newBest;
    };
    // The middle case pins the boundary: equalling the best, 1500 against 1500, is not a new best.
    for (const Case c : {Case{1200, 1500, false}, Case{1500, 1500, false}, Case{1600, 1500, true}}) {
        ui::LevelCompletedDialog* dialog = Make();
        dialog->Initialize(3, 10, c.score, c.best);
        EXPECT_EQ(dialog->newHiScore->ActiveSelf(), c.newBest) << c.score;
        EXPECT_EQ(dialog->hiScore->ActiveSelf(), !c.newBest) << c.score;
        EXPECT_EQ(dialog->scoreText->GetText(), std::to_string(c.score));
        // The best passed in stays in this text even when 1600 beats it.
        EXPECT_EQ(dialog->hiscoreText->GetText(), "1500");
    }
}

TEST_F(ResultDialogsTest, TimeTakenReadsAsMinutesAndSecondsAndHoursFromOneHourOn) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 59.9 stays 00:59. 3725 is 3600 + 2 * 60 + 5, and its hour
    // has no leading zero.
    for (const Case c : {Case{59.9f, "00:59"}, Case{125.7f, "02:05"}, Case{3725, "1:02:05"}}) {
        ui::LevelCompletedDialog* dialog = Make();
        dialog->Initialize(3, c.seconds, 100, 0);
        EXPECT_EQ(dialog->timeText->GetText(), c.text);
    }
}

}  // namespace
