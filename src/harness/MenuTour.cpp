/*
 * Drives the menus and levels as a state machine with one stage per screen or transition. Step
 * runs once a frame: it lifts a finger put down the frame before, checks the deadline, then
 * handles the current stage. A stage usually waits until its screen has been ready for
 * SETTLE_TIME, taps an object and enters the next stage, which restarts the deadline and the
 * waiting. The levels are not played here; the tour only watches for their completed dialog and
 * counts laps by it.
 */
#include "harness/MenuTour.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "menus/BoardButton.h"
#include "menus/HomeUI.h"
#include "menus/LevelModeButton.h"
#include "menus/Pager.h"
#include "menus/ScrollSnap.h"
#include "menus/SelectBoardUI.h"
#include "play/BlockGame.h"
#include "play/GameUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/LevelCompletedDialog.h"
#include "ui/ScreenTransition.h"

namespace harness {

using namespace menus;
namespace {

// Indexed by the numeric value of core::LevelMode, so a new or reordered mode needs this table
// changed too.
constexpr int HOME_PAGE_OF_MODE[] = {0, 0, 1, 1};  // two modes on each page of the strip

LevelModeButton* ModeButtonOf(const HomeUI& home, core::LevelMode mode) {
    for (LevelModeButton* button : home.ModeButtons())
        if (button && button->startMode == mode) return button;
    return nullptr;
}

// Looks only through the pager's current list, so the tour must first have turned to the board's
// page; otherwise the result is null.
BoardButton* BoardButtonOf(const Pager& pager, int board) {
    for (const auto& object : pager.currentList)
        if (object)
            if (auto* button = object->GetComponent<BoardButton>(); button && button->boardIndex == board) return button;
    return nullptr;
}

// Null means keep waiting: no game, another kind of screen, no result dialog yet, or a result that
// is not a completed dialog. Only direct children of the panel are looked at.
ui::LevelCompletedDialog* CompletedDialog() {
    const play::BlockGame* game = play::BlockGame::Current();
    const auto* screen = game ? dynamic_cast<const play::GameUI*>(game->gameUI) : nullptr;
    if (!screen || !screen->IsResultDialogOnScreen() || !screen->parentPanel) return nullptr;
    engine::GameObject* panel = screen->parentPanel->GetGameObject();
    for (int i = 0; i < panel->ChildCount(); ++i)
        if (auto* dialog = panel->Child(i)->GetComponent<ui::LevelCompletedDialog>()) return dialog;
    return nullptr;
}

ui::Button* CompletedDialogMenuButton() {
    ui::LevelCompletedDialog* dialog = CompletedDialog();
    return dialog ? dialog->menuButton.Get() : nullptr;
}

// A level of the game scene that is not over yet: the one the next button led to.
bool LevelUnderWay() {
    const play::BlockGame* game = play::BlockGame::Current();
    if (!game) return false;
    const core::GameState state = game->GetGameState();
    return state == core::GameState::Preparing || state == core::GameState::Running;
}

// Ready for a finger: its start-up done, nothing loading, no curtain or dialog in the way.
bool Ready(const ui::BaseUI* screen) {
    if (!screen || !screen->IsInitialized() || screen->IsLoading() || screen->IsDialogShowing()) return false;
    const ui::ScreenTransition* curtain = screen->GetScreenTransition();
    return !curtain || !curtain->IsFading();
}

}  // namespace

MenuTour::MenuTour(Options o) : options(o), board(o.board) { Enter(Stage::Home, "the home screen"); }

// Clearing arrivedAt makes the new stage's screen settle afresh. Entering the same stage again
// also renews the deadline, so each arrow tap on the way to a board's page has its own time limit.
void MenuTour::Enter(Stage next, const char* what, float limit) {
    stage = next;
    doing = what;
    deadline = engine::Time::Now() + limit;
    arrivedAt = -1;
    tapped = false;
}

void MenuTour::Tap(engine::GameObject* object) {
    if (!options.touches || !object) return;
    // The touch goes to the centre of the object's on-screen quad, computed at this moment, which
    // is why stages wait for strips and pages to stop moving first.
    options.touches(engine::PointerPhase::Down, object->Rect()->ComputeScreenQuad().Center());
    fingerDown = true;
    tapped = true;
}

void MenuTour::LeaveCompletedDialog() {
    // lapsDone already includes the level just completed. With three laps, lap 1 leaves by the
    // next button, lap 2 by the menu button and home, and lap 3, being the last, by the menu
    // button again.
    const bool last = lapsDone >= options.laps;
    if (!last) board = (board + 1) % ui::Level::LEVEL_COUNT;  // the boards form a ring, as the next button's do
    ui::LevelCompletedDialog* dialog = CompletedDialog();
    if (!last && lapsDone % 2 == 1 && dialog->nextButton) {
        Tap(dialog->nextButton->GetGameObject());
        Enter(Stage::NextLevel, "the next board's level");
    } else {
        Tap(dialog->menuButton->GetGameObject());
        Enter(Stage::Selection, "the board selection after the level");
    }
}

// The screen of this stage was seen ready a moment ago.
bool MenuTour::Settled() const { return arrivedAt >= 0 && engine::Time::Now() >= arrivedAt + SETTLE_TIME; }

std::optional<int> MenuTour::Step() {
    // The release takes a whole frame of its own, so the game sees down and up in separate frames
    // and no stage acts while the finger is down. Only Tap sets fingerDown, and only when there is
    // a sink to call.
    if (fingerDown) {
        options.touches(engine::PointerPhase::Up, {});
        fingerDown = false;
        return std::nullopt;
    }
    // Tested before the deadline, so a finished tour keeps returning 0 however late it is asked.
    if (stage == Stage::Done) return 0;
    if (engine::Time::Now() > deadline) {
        std::fprintf(stderr, "tessera: tour: %s did not arrive in time\n", doing.c_str());
        return 1;
    }
    const std::string& scene = engine::Scenes::ActiveName();
    HomeUI* home = scene == "MainMenu" ? HomeUI::Current() : nullptr;
    SelectBoardUI* selection = scene == "SelectBoard" ? SelectBoardUI::Current() : nullptr;
    // Being ready must be unbroken: one frame that is not ready clears arrivedAt and the settle
    // time starts over.
    auto arrive = [this](bool ready) {
        if (!ready) {
            arrivedAt = -1;
            return false;
        }
        if (arrivedAt < 0) arrivedAt = engine::Time::Now();
        return Settled();
    };

    switch (stage) {
        case Stage::Home:
            if (!arrive(Ready(home) && !home->scroller->IsMoving())) break;
            // The page is checked again after every glide, so Home and ModePage alternate, one
            // press of the next button at a time, until the mode's page shows.
            if (home->scroller->pageIndex == HOME_PAGE_OF_MODE[static_cast<int>(options.mode)]) {
                Enter(Stage::ChooseMode, "the mode button");
            } else {
                Tap(home->scroller->nextButton->GetGameObject());
                Enter(Stage::ModePage, "the mode's page of the home screen");
            }
            break;
        case Stage::ModePage:
            if (arrive(Ready(home) && !home->scroller->IsMoving())) Enter(Stage::Home, "the home screen");
            break;
        case Stage::ChooseMode:
            // No settling here, since Home has just waited for the same screen; a button not found
            // is looked for again next frame until the deadline.
            if (LevelModeButton* button = home ? ModeButtonOf(*home, options.mode) : nullptr) {
                Tap(button->GetGameObject());
                Enter(Stage::NextPage, "the board selection");
            }
            break;
        case Stage::NextPage:
            if (!arrive(Ready(selection) && !selection->pager->IsPageLoading())) break;
            if (!tapped) {
                // Turns one page on whatever the board, so that BoardsPage then has to find the
                // way back.
                Tap(selection->pager->nextButton->GetGameObject());
                Enter(Stage::BoardsPage, "the next page of boards");
            }
            break;
        case Stage::BoardsPage: {
            if (!arrive(Ready(selection) && !selection->pager->IsPageLoading())) break;
            const int page = board / Pager::ITEMS_PER_PAGE;
            Pager& pager = *selection->pager;
            if (pager.currentPage == page) {
                Enter(Stage::ChooseBoard, "the board's button");
            } else {
                // The short way round: the arrows wrap.
                const int forward = (page - pager.currentPage + pager.maxPage) % pager.maxPage;
                // With 10 pages, going from page 8 to page 1 gives forward = (1 - 8 + 10) % 10 =
                // 3, at most 5, so the next button is used; from 1 to 8 it is 7, so the previous
                // one. Adding maxPage keeps the remainder from going negative.
                Tap((forward <= pager.maxPage / 2 ? pager.nextButton : pager.previousButton)->GetGameObject());
                Enter(Stage::BoardsPage, "the board's page");
            }
            break;
        }
        case Stage::ChooseBoard:
            if (!selection || !Ready(selection)) break;
            if (BoardButton* button = BoardButtonOf(*selection->pager, board)) {
                // A locked board would never open its level, so the tour fails now instead of
                // waiting out LEVEL_TIME.
                if (button->IsLocked()) {
                    std::fprintf(stderr, "tessera: tour: board %d is locked in this mode\n", board);
                    return 1;
                }
                Tap(button->GetGameObject());
                Enter(Stage::Level, "the level and its completed dialog", LEVEL_TIME);
            }
            break;
        case Stage::Level:
            // A level that ends without a completed dialog leaves the tour in this stage until the
            // deadline.
            if (!arrive(CompletedDialogMenuButton() != nullptr)) break;
            // Counted once per level, because the stage is always left in this same step.
            ++lapsDone;
            if (options.stopAtResult && lapsDone >= options.laps) {
                std::printf("tessera: tour: the completed dialog is up\n");
                std::fflush(stdout);
                stage = Stage::Done;
                return 0;
            }
            LeaveCompletedDialog();
            break;
        case Stage::NextLevel:
            // Waits for a level that is preparing or running before going back to Level; otherwise
            // the old dialog, still on screen, could be counted as another lap.
            if (LevelUnderWay()) Enter(Stage::Level, "the level and its completed dialog", LEVEL_TIME);
            break;
        case Stage::Selection:
            if (!arrive(Ready(selection) && !selection->pager->IsPageLoading())) break;
            Tap(selection->homeButton->GetGameObject());
            Enter(Stage::HomeAgain, "the home screen again");
            break;
        case Stage::HomeAgain:
            if (!arrive(Ready(home))) break;
            // With laps left, the tour starts over from Home, with board already moved on by
            // LeaveCompletedDialog.
            if (lapsDone < options.laps) {
                Enter(Stage::Home, "the home screen");
                break;
            }
            // Measured from when the screen was first ready, so the settle time is part of these
            // two seconds.
            if (engine::Time::Now() < arrivedAt + HOME_LOOK_TIME) break;
            std::printf("tessera: tour arrived home\n");
            std::fflush(stdout);
            // This step still returns nothing; the next one returns 0.
            stage = Stage::Done;
            break;
        case Stage::Done: break;
    }
    return std::nullopt;
}

}  // namespace harness
