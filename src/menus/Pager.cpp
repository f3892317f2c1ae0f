/*
 * Fills the board selection one page at a time. Arrows and toggles both end in SetPageAsync, which
 * marks the right toggle and waits for LoadList to replace the old buttons with six new ones. The
 * loading flag is shared by all of them: while it is set, further page turns are refused.
 * Initialize makes the spinners and loads the first page, so it runs before any turning.
 */
#include "menus/Pager.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Language.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "menus/BoardButton.h"
#include "menus/SelectBoardUI.h"
#include "services/GameDataManager.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/LoadingIcon.h"
#include "ui/Utils.h"

namespace menus {
namespace {

using tessera::services::GameDataManager;

core::LevelMode CurrentMode() {
    const ui::Level* level = ui::Level::Instance();
    return level ? level->Mode() : core::LevelMode::Normal;
}

}  // namespace

// Place 4 is column 1 of row 1 and lies at (0, -120). Place 0 lies at (-300, 130), or at (300,
// 130) when reading right to left.
engine::Vec2 Pager::PlacePosition(int place) {
    const int column = place % 3;
    const int row = place / 3;
    const float side = engine::Language::RightToLeft() ? -1.0f : 1.0f;  // the first place where reading starts
    return {side * (static_cast<float>(column) * 300 - 300), row == 0 ? 130.0f : -120.0f};
}

void Pager::Start() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        const int page = static_cast<int>(i);
        toggles[i]->onValueChanged.Subscribe([this, page](bool) { SetPage(page); }, this);
    }
    if (nextButton) nextButton->onButtonPressed.Subscribe([this] { NextPage(); }, this);
    if (previousButton) previousButton->onButtonPressed.Subscribe([this] { PreviousPage(); }, this);
}

void Pager::OnDestroy() {
    for (engine::Toggle* toggle : toggles) toggle->onValueChanged.Unsubscribe(this);
}

engine::Routine Pager::Initialize(int page) {
    engine::GameObject* holder = parent->Parent();
    for (int p = 0; p < ITEMS_PER_PAGE; ++p) {
        auto* icon = engine::Templates::Instantiate<ui::LoadingIcon>(loadingIconTemplate, holder);
        // A spinner that cannot be made is left out; LoadBoardButton also works without one.
        if (!icon) continue;
        icon->GetGameObject()->SetActive(false);
        loadingIcons.push_back(icon);
    }
    // Pages count from 0, so with 8 pages a request for page 9 opens page 7.
    currentPage = std::clamp(page, 0, maxPage - 1);
    ShowToggle();
    co_await LoadList();
}

engine::Routine Pager::LoadList() {
    loading = true;
    for (const auto& button : currentList) engine::Destroy(button.Get());
    currentList.clear();
    std::vector<engine::RoutineHandle> places;
    // All six loads are started before the first is waited for, so they run side by side. Place 3
    // of page 2 gets board 2 * 6 + 3 = 15. currentList fills in the order the loads finish, not by
    // place.
    for (int p = 0; p < ITEMS_PER_PAGE; ++p)
        places.push_back(StartRoutine(LoadBoardButton(currentPage * ITEMS_PER_PAGE + p, p)));
    for (const engine::RoutineHandle& place : places) co_await place;
    loading = false;
}

engine::Routine Pager::LoadBoardButton(int board, int place) {
    ui::LoadingIcon* placeholder = nullptr;
    // A hidden spinner is a free one. Showing it claims it, and this happens before the first
    // wait, so the next place's routine cannot pick the same one.
    for (ui::LoadingIcon* icon : loadingIcons)
        if (!icon->GetGameObject()->ActiveSelf()) {
            placeholder = icon;
            break;
        }
    if (placeholder) {
        placeholder->GetGameObject()->Rect()->anchoredPosition = PlacePosition(place);
        placeholder->GetGameObject()->SetActive(true);
    }
    ShowStars(board, place);
    const std::string path = BoardButton::TemplatePath(board);
    co_await engine::Templates::LoadAsync(path);
    if (engine::GameObject* root = engine::Templates::Instantiate(path, parent)) {
        root->Rect()->anchoredPosition = PlacePosition(place);
        if (auto* button = root->GetComponent<BoardButton>()) {
            button->screenTransition = screenTransition;
            button->SetPager(this);
            button->Initialize();  // its lock right in the first frame it is drawn
        }
        currentList.emplace_back(root);
    }
    // Hidden even when no button could be made, which also frees it for the next page.
    if (placeholder) placeholder->GetGameObject()->SetActive(false);
}

void Pager::ShowStars(int board, int place) {
    if (!selectBoardUI || place >= static_cast<int>(selectBoardUI->starSets.size())) return;
    // A board without a record in this mode shows no stars, clearing those of the page before.
    int stars = 0;
    if (GameDataManager* progress = GameDataManager::Instance())
        if (const auto* levelRecord = progress->GetRecord(board, CurrentMode())) stars = levelRecord->Stars.GetValue();
    selectBoardUI->starSets[static_cast<size_t>(place)].Show(stars);
}

void Pager::RefreshStars() {
    for (int p = 0; p < ITEMS_PER_PAGE; ++p) ShowStars(currentPage * ITEMS_PER_PAGE + p, p);
}

bool Pager::Ignored() const { return loading || (selectBoardUI && selectBoardUI->IsDialogShowing()); }

void Pager::NextPage() { Turn(nextButton, 1); }

void Pager::PreviousPage() { Turn(previousButton, -1); }

void Pager::Turn(ui::Button* arrow, int step) {
    if (Ignored() || (selectBoardUI && selectBoardUI->IsLoading())) return;
    // From the press on the page counts as loading, so a second arrow waits.
    loading = true;
    ui::Utils::ButtonPressed(arrow->Rect(), arrow->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE)
        .OnStart([this, step] {
            // Adding maxPage keeps the sum from going negative: from page 0 back is (0 - 1 + 8) %
            // 8 = 7, and from page 7 forward is 0. LoadList clears the loading flag set above once
            // the new page is in.
            currentPage = (currentPage + step + maxPage) % maxPage;
            StartRoutine(SetPageAsync(currentPage));
        });
}

void Pager::SetPage(int page) {
    if (Ignored() || page == currentPage || (selectBoardUI && selectBoardUI->IsLoading())) {
        ShowToggle();  // the pressed toggle flipped itself: put it back
        return;
    }
    clickToggleAudio.Play();
    StartRoutine(SetPageAsync(page));
}

engine::Routine Pager::SetPageAsync(int page) {
    currentPage = std::clamp(page, 0, maxPage - 1);
    // Marked before the boards load, so the toggles answer the press at once.
    ShowToggle();
    if (selectBoardUI) selectBoardUI->SetLoading(true);
    co_await LoadList();
    if (selectBoardUI) selectBoardUI->SetLoading(false);
}

void Pager::ShowToggle() {
    // Set without notifying, because the handlers from Start would call SetPage, which comes back
    // here.
    for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == currentPage);
}

void Pager::SetToggleInteractable(bool value) {
    for (engine::Toggle* toggle : toggles) toggle->interactable = value;
}

}  // namespace menus
