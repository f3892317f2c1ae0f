/*
 * Runs the board selection from its black cover to the way home. Awake() covers the screen, and
 * Start() wires the home button and starts StartAsync(), which collects the star places, waits for
 * the pager and then lifts the cover. The home button and the back key share LeaveForHome(), which
 * marks the screen as loading before the scene changes. Newly loaded game data refreshes the star
 * total and the pager's stars.
 */
#include "menus/SelectBoardUI.h"

#include <string>

#include "core/Constants.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "menus/Pager.h"
#include "services/GameDataManager.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ScreenTransition.h"
#include "ui/Utils.h"

namespace menus {

using tessera::services::GameDataManager;

void SelectBoardUI::Awake() {
    BaseUI::Awake();
    current = this;
    if (screenTransition) screenTransition->SetScreenActive(true, engine::Color::Black());
    engine::Application::SetTargetFrameRate(core::Constants::LOWER_FRAMERATE);
}

void SelectBoardUI::OnEnable() {
    GameDataManager::OnGameDataLoaded.Subscribe(
        [this] {
            ShowStarsCount();
            if (pager) pager->RefreshStars();
        },
        this);
}

void SelectBoardUI::OnDisable() { GameDataManager::OnGameDataLoaded.Unsubscribe(this); }

void SelectBoardUI::SetLoading(bool value) {
    loading = value;
    if (pager) pager->SetToggleInteractable(!value);
}

void SelectBoardUI::ShowStarsCount() {
    const GameDataManager* progress = GameDataManager::Instance();
    // Without progress or a label the text stays as it is; without a level the stars of the normal
    // mode are counted.
    if (!progress || !starsCountText) return;
    const ui::Level* level = ui::Level::Instance();
    const int stars = progress->GetStarCount(level ? level->Mode() : core::LevelMode::Normal);
    starsCountText->SetText("<size=56>" + std::to_string(stars) + "</size>/" + std::to_string(STARS_PER_MODE));
}

void SelectBoardUI::Start() {
    if (homeButton) homeButton->onButtonPressed.Subscribe([this] { HomeButtonPressed(); }, this);
    StartRoutine(StartAsync());
}

engine::Routine SelectBoardUI::StartAsync() {
    ShowStarsCount();
    starSets.clear();
    if (starSetsParent) {
        for (int row = 0; row < starSetsParent->ChildCount(); ++row) {
            StarSet set;
            engine::GameObject* rowObject = starSetsParent->Child(row);
            for (int k = 0; k < rowObject->ChildCount(); ++k) {
                engine::GameObject* place = rowObject->Child(k);
                // A slot without a lit star still gets a null entry, so index k keeps standing for
                // the k-th place of the row.
                set.stars.push_back(place->ChildCount() > 0 ? place->Child(0) : nullptr);
            }
            starSets.push_back(std::move(set));
        }
    }
    const ui::Level* level = ui::Level::Instance();
    // Integer division finds the page of the current board: with six places a page, board 13 opens
    // page 2, counted from 0. The cover stays on until the pager has finished.
    if (pager) co_await pager->Initialize((level ? level->BoardIndex() : 0) / Pager::ITEMS_PER_PAGE);
    if (screenTransition) screenTransition->SetScreenActive(false);
    SetInitialized(true);
}

void SelectBoardUI::OnUpdate() {
    // TakeBack() is asked first, so a press taken while loading or under a dialog is dropped here.
    if (!engine::Input::TakeBack() || IsLoading() || IsDialogShowing()) return;
    LeaveForHome();
    screenTransition->CrossFadeStart([] { engine::Scenes::Load(core::Constants::SceneName::MainMenu); });
}

void SelectBoardUI::HomeButtonPressed() {
    if (IsLoading() || IsDialogShowing()) return;
    LeaveForHome();
    ui::Utils::LoadScene(homeButton->Rect(), homeButton->clickAudio, screenTransition,
                         core::Constants::SceneName::MainMenu, core::Constants::BUTTON_SQUEEZE_SCALE);
}

void SelectBoardUI::LeaveForHome() {
    // StartAsync() derives its page from this index, so 0 leads back to the first page.
    if (ui::Level* level = ui::Level::Instance()) level->SetBoardIndex(0);
    SetLoading(true);
}

}  // namespace menus
