// The board selection: the page of the current board, wrapping arrows, page
// toggles, stars and locks, presses while a page loads, a board that cannot
// be made, and the ways home and into a level.
#include "MenusFixture.h"
#include "../ReadingWays.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/ui/Toggle.h"
#include "menus/BoardButton.h"
#include "menus/Pager.h"
#include "ui/Button.h"
#include "ui/LoadingIcon.h"
#include "ui/ScreenTransition.h"

namespace {

using core::LevelMode;
using menus::BoardButton;
using menus::Pager;
using menus::SelectBoardUI;
using menustest::MenusTest;

class SelectBoardTest : public MenusTest {
protected:
    // Waits for both the page and the screen, since either can be busy without the other. It gives
    // false when the limit of 120 runs out first, so callers assert it before looking at the page.
    bool PageSettled(SelectBoardUI* screen) {
        return eng->UpdateUntil(120, [screen] { return !screen->pager->IsPageLoading() && !screen->IsLoading(); });
    }
    // Lists the boards in the order of their places and skips empty places. A missing board
    // therefore makes the list shorter and leaves no marker behind.
    static std::vector<int> BoardsShown(const Pager& pager) {
        std::vector<int> boards;
        for (const auto& object : pager.currentList)
            if (object) boards.push_back(object->GetComponent<BoardButton>()->boardIndex);
        return boards;
    }
    // Finds a board only on the page now shown; for a board of another page, or one whose place is
    // empty, it returns nullptr.
    static BoardButton* ButtonOf(const Pager& pager, int board) {
        for (const auto& object : pager.currentList)
            if (auto* b = object ? object->GetComponent<BoardButton>() : nullptr; b && b->boardIndex == board) return b;
        return nullptr;
    }
    // The place is the position on the page, not the board index; the two agree only on page 0. It
    // counts lit stars wherever they are in the row, so their order needs a check of its own.
    static int LitStars(const SelectBoardUI& screen, int place) {
        int lit = 0;
        for (engine::GameObject* star : screen.starSets[static_cast<size_t>(place)].stars) lit += star->ActiveSelf();
        return lit;
    }
};

TEST_F(SelectBoardTest, OpensOnThePageOfTheCurrentBoard) {
    struct Case {
        int board, page, first;
    };
    // A page holds six boards, so the page is the board divided by six, rounded down. Board 13 is
    // on page 2, which begins at 12, and board 47 is on page 7, which begins at 42.
    for (const Case c : {Case{0, 0, 0}, Case{13, 2, 12}, Case{47, 7, 42}}) {
        SCOPED_TRACE(c.board);
        SelectBoardUI* screen = LoadSelection(LevelMode::Normal, c.board);
        EXPECT_EQ(screen->pager->currentPage, c.page);
        EXPECT_EQ(BoardsShown(*screen->pager), (std::vector<int>{c.first, c.first + 1, c.first + 2, c.first + 3,
                                                                 c.first + 4, c.first + 5}));
        EXPECT_TRUE(screen->pager->toggles[static_cast<size_t>(c.page)]->IsOn());
        EXPECT_FALSE(screen->GetScreenTransition()->screen->GetGameObject()->ActiveSelf()) << "uncovered";
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    }
}

TEST_F(SelectBoardTest, ArrowsWrapAroundTheEightPages) {
    SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 0);
    Pager& pager = *screen->pager;
    // Going back from page 0 leads to the last page, 7, whose first board is 7 * 6 = 42. The next
    // arrow then has to come round to page 0 again.
    Tap(pager.previousButton);
    ASSERT_TRUE(PageSettled(screen));
    EXPECT_EQ(pager.currentPage, 7);
    EXPECT_EQ(BoardsShown(pager).front(), 42);
    RunSeconds(0.6f);  // past the arrow's tap rate
    Tap(pager.nextButton);
    ASSERT_TRUE(PageSettled(screen));
    EXPECT_EQ(pager.currentPage, 0);
    EXPECT_TRUE(pager.toggles[0]->IsOn());
    EXPECT_FALSE(pager.toggles[7]->IsOn());
}

TEST_F(SelectBoardTest, TogglesChangePageButTheCurrentOneDoesNothing) {
    SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 0);
    Pager& pager = *screen->pager;
    // Sounds played while the selection was opening are dropped, so the checks below hear only the
    // taps on the toggles.
    platform->ClearPlayedSounds();
    Tap(pager.toggles[0]);
    EXPECT_TRUE(pager.toggles[0]->IsOn()) << "the current page's toggle stays on";
    EXPECT_FALSE(pager.IsPageLoading());
    EXPECT_TRUE(platform->PlayedSounds().empty());
    // The toggle of another page does load: page 3 begins at board 3 * 6 = 18. One sound is
    // expected in all, because the tap on the current toggle before it was silent.
    Tap(pager.toggles[3]);
    ASSERT_TRUE(PageSettled(screen));
    EXPECT_EQ(pager.currentPage, 3);
    EXPECT_EQ(BoardsShown(pager).front(), 18);
    EXPECT_EQ(PlayCount("sounds/toggle.wav"), 1);
    EXPECT_FALSE(pager.toggles[0]->IsOn());
}

TEST_F(SelectBoardTest, StarRowsAndLocksFollowTheModesProgress) {
    // Passes boards 0 to 2 and unlocks the one after each, so 1, 2 and 3 become open in Hard.
    // Board 4 is the first that stays locked.
    for (int b = 0; b < 3; ++b) {
        Progress().PassLevel(b, LevelMode::Hard);
        Progress().UnlockLevel(b + 1, LevelMode::Hard);
    }
    Progress().GetRecord(0, LevelMode::Hard)->Stars = tessera::services::SafeInt(3);
    Progress().GetRecord(1, LevelMode::Hard)->Stars = tessera::services::SafeInt(5);
    // Board 2 has stars in Normal only. Its row must stay dark in Hard, and the total must be 3 +
    // 5 = 8, not 12.
    Progress().GetRecord(2, LevelMode::Normal)->Stars = tessera::services::SafeInt(4);  // another mode
    SelectBoardUI* screen = LoadSelection(LevelMode::Hard, 0);
    const std::vector<std::pair<int, int>> starsByPlace = {{0, 3}, {1, 5}, {2, 0}, {3, 0}};
    for (const auto& [place, lit] : starsByPlace) {
        EXPECT_EQ(LitStars(*screen, place), lit) << "place " << place;
    }
    // Three lit means stars 0, 1 and 2, not any three.
    const auto& row = screen->starSets[0].stars;
    EXPECT_TRUE(row[2]->ActiveSelf());
    EXPECT_FALSE(row[3]->ActiveSelf());
    // Board 0 needed no unlocking by the loop, and board 3 was unlocked but never passed; neither
    // shows a lock.
    for (int board : {0, 3}) EXPECT_FALSE(ButtonOf(*screen->pager, board)->lockImage->ActiveSelf()) << board;
    EXPECT_TRUE(ButtonOf(*screen->pager, 4)->lockImage->ActiveSelf());
    EXPECT_EQ(screen->starsCountText->GetText(), "<size=56>8</size>/240");
}

// Read right to left the selection is mirrored: home and the mode's total
// where reading starts, then the page dots; board 0, its first star and the
// first dot on the right; the way on on the left, its arrow pointing there.
TEST_F(SelectBoardTest, TheSelectionReadsTheLanguagesWay) {
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        Progress().PassLevel(0, LevelMode::Normal);
        // A single star makes the direction visible: with a full row, filling from the wrong end
        // would look the same.
        Progress().GetRecord(0, LevelMode::Normal)->Stars = tessera::services::SafeInt(1);
        SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 0);
        ASSERT_TRUE(PageSettled(screen));
        const Pager& pager = *screen->pager;
        const auto x = [](engine::GameObject* object) { return object->Rect()->ComputeScreenQuad().Center().x; };
        // Multiplying by way turns one comparison into both. Centres at 100 and then 300 differ by
        // 200, which passes for a positive way; mirrored they differ by -200, and a negative way
        // makes that positive again.
        const auto after = [&](engine::GameObject* first, engine::GameObject* then) {
            return (x(then) - x(first)) * c.way > 0;
        };
        EXPECT_TRUE(after(screen->homeButton->GetGameObject(), screen->starsCountText->GetGameObject()));
        EXPECT_TRUE(after(screen->starsCountText->GetGameObject(), pager.toggles[0]->GetGameObject()));
        EXPECT_TRUE(after(pager.toggles[0]->GetGameObject(), pager.toggles[1]->GetGameObject()));
        EXPECT_TRUE(after(ButtonOf(pager, 0)->GetGameObject(), ButtonOf(pager, 1)->GetGameObject()));
        EXPECT_TRUE(after(pager.previousButton->GetGameObject(), pager.nextButton->GetGameObject()));
        // Mirroring the places does not turn a picture round, so the arrow's sprite is checked
        // apart from its position.
        EXPECT_EQ(pager.nextButton->GetGameObject()->Find("Icon")->GetComponent<engine::Image>()->sprite.path,
                  c.nextArrow);
        const auto& stars = screen->starSets[0].stars;
        ASSERT_TRUE(stars[0]->ActiveSelf());
        EXPECT_TRUE(after(stars[0], stars[1])) << "the one star earned is the first read";
    });
}

TEST_F(SelectBoardTest, PressesWhileAPageLoadsAreIgnored) {
    SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 0);
    Pager& pager = *screen->pager;
    // All four presses are placed from the page as it stands before any frame runs, while the
    // buttons of page 0 are still there.
    auto centre = [](engine::Component* c) { return c->GetGameObject()->Rect()->ComputeScreenQuad().Center(); };
    // Four fingers at once: the arrow comes first and the page loads from its
    // press on, so the board, the toggle and the other arrow come too late.
    platform->Press(0, centre(pager.nextButton));
    platform->Press(1, centre(ButtonOf(pager, 0)));
    platform->Press(2, centre(pager.toggles[5]));
    platform->Press(3, centre(pager.previousButton));
    eng->RunFrame();
    // The fingers lift only after a frame has handled the presses, so the releases too arrive
    // while the page is loading.
    for (int finger = 0; finger < 4; ++finger) platform->Release(finger);
    eng->RunFrame();
    EXPECT_FALSE(pager.toggles[5]->IsOn());
    ASSERT_TRUE(PageSettled(screen));
    // Page 1 is what the next arrow alone gives from page 0. The previous arrow or toggle 5 would
    // have led to another page.
    EXPECT_EQ(pager.currentPage, 1);
    // A board press that had been kept for later would start its level during this second, so only
    // now does a count of 0 mean that it was dropped.
    RunSeconds(1);
    EXPECT_EQ(gameScenes, 0);
    EXPECT_FALSE(screen->IsLoading());
    // While the screen is busy the toggles take no presses at all, and take them again after.
    screen->SetLoading(true);
    Tap(pager.toggles[4]);
    EXPECT_FALSE(pager.toggles[4]->IsOn());
    screen->SetLoading(false);
    Tap(pager.toggles[4]);
    ASSERT_TRUE(PageSettled(screen));
    EXPECT_EQ(pager.currentPage, 4);
}

TEST_F(SelectBoardTest, ALockedBoardOnlySqueezesAndAnUnlockedOneStarts) {
    SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 0);
    // Only board 0 is open in this progress. The press on board 1 is still answered with one click
    // sound, and the long wait gives a wrongly started level time to show up.
    Tap(ButtonOf(*screen->pager, 1));
    RunSeconds(1.5f);
    EXPECT_EQ(gameScenes, 0);
    EXPECT_FALSE(screen->IsLoading());
    EXPECT_EQ(PlayCount("sounds/click.wav"), 1);
    Tap(ButtonOf(*screen->pager, 0));
    // The second tap falls while the first is already starting the level; gameScenes below must be
    // 1, so it may not start another.
    Tap(ButtonOf(*screen->pager, 0));
    ASSERT_TRUE(eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == "BlockGame"; }));
    RunSeconds(0.5f);
    EXPECT_EQ(gameScenes, 1);
    EXPECT_EQ(CurrentLevel().BoardIndex(), 0);
}

TEST_F(SelectBoardTest, ABoardThatCannotBeMadeLeavesItsPlaceEmpty) {
    engine::Templates::Register("Boards/Board_14", [](engine::GameObject*) { return nullptr; });  // not a board template path
    SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 12);
    // One board's button missing, another's template making nothing.
    engine::Templates::Register(BoardButton::TemplatePath(7), [](engine::GameObject*) { return nullptr; });
    // Page 1 holds boards 6 to 11. Board 7's template now makes nothing, so its place stays empty
    // while the other five appear in their usual order.
    Tap(screen->pager->toggles[1]);
    ASSERT_TRUE(PageSettled(screen));
    EXPECT_EQ(BoardsShown(*screen->pager), (std::vector<int>{6, 8, 9, 10, 11}));
    // The icon of the empty place has to go out as well, though no button ever arrived to replace
    // it.
    for (ui::LoadingIcon* icon : screen->pager->loadingIcons) EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    RunSeconds(0.6f);
    Tap(screen->pager->nextButton);
    ASSERT_TRUE(PageSettled(screen)) << "the page is not stuck";
    EXPECT_EQ(screen->pager->currentPage, 2);
}

TEST_F(SelectBoardTest, BothWaysHomeSetTheBoardBackToTheFirst) {
    struct Case {
        const char* way;
        bool backKey;
    };
    for (const Case c : {Case{"home button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.way);
        // Starts from board 13, so that finding board 0 at the end can only come from the way home
        // having set it back.
        SelectBoardUI* screen = LoadSelection(LevelMode::Normal, 13);
        if (c.backKey)
            PressBack();
        else
            Tap(screen->homeButton);
        // The screen is busy from the press on, before the main menu is there. That is what makes
        // the tap on the board below come too late.
        EXPECT_TRUE(screen->IsLoading());
        Tap(ButtonOf(*screen->pager, 12));  // leaving: nothing else starts
        ASSERT_TRUE(eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == "MainMenu"; }));
        EXPECT_EQ(CurrentLevel().BoardIndex(), 0);
        // The count is not reset between the two ways in this loop, so it must still be 0 after
        // the second one.
        EXPECT_EQ(gameScenes, 0);
    }
}

}  // namespace
