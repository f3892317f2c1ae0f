/*
 * A press on an open board runs a chain: the screen is marked as loading, the button squeezes, and
 * at the end of the squeeze it springs back and the curtain starts, behind which the level is set
 * up and the game scene loaded. A locked board stops after the spring back. The lock picture is
 * refreshed at start and again when game data loads.
 */
#include "menus/BoardButton.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"
#include "menus/Pager.h"
#include "menus/SelectBoardUI.h"
#include "services/GameDataManager.h"
#include "ui/Level.h"
#include "ui/ScreenTransition.h"

namespace menus {

using tessera::services::GameDataManager;

std::string BoardButton::TemplatePath(int boardIndex) {
    return std::string(core::Constants::ResourceAddress::UIBoards) + "BoardButton_" + std::to_string(boardIndex);
}

bool BoardButton::IsLocked() const {
    const GameDataManager* progress = GameDataManager::Instance();
    const ui::Level* level = ui::Level::Instance();
    // Without a progress store only the first board is known to be open.
    if (!progress) return boardIndex != 0;
    return progress->IsLevelLocked(boardIndex, level ? level->Mode() : core::LevelMode::Normal);
}

// Game data may arrive after Start, so the lock is worked out again then.
void BoardButton::OnEnable() { GameDataManager::OnGameDataLoaded.Subscribe([this] { Initialize(); }, this); }

void BoardButton::OnDisable() { GameDataManager::OnGameDataLoaded.Unsubscribe(this); }

void BoardButton::Start() { Initialize(); }

void BoardButton::Initialize() {
    if (lockImage) lockImage->SetActive(IsLocked());
}

void BoardButton::OnPointerDown(const engine::PointerEventData&) {
    SelectBoardUI* screen = pager ? pager->selectBoardUI : nullptr;
    if (!screen || screen->IsLoading() || screen->IsDialogShowing() || pager->IsPageLoading()) return;
    clickAudio.Play();
    // Read once, so the squeeze's end acts on the same answer that decided whether to mark the
    // screen as loading.
    const bool locked = IsLocked();
    // One board at a time: from this touch on the screen is leaving.
    if (!locked) screen->SetLoading(true);
    // The button may be destroyed during the squeeze; the handle then tests false and the callback
    // stops.
    engine::Handle<BoardButton> self = this;
    const float squeeze = core::Constants::BUTTON_SQUEEZE_SCALE;
    engine::Tweens::Scale(GetGameObject(), {squeeze, squeeze, 1}, SQUEEZE_TIME).OnComplete([self, locked] {
        if (!self) return;
        engine::Tweens::Scale(self->GetGameObject(), {1, 1, 1}, SQUEEZE_TIME);
        if (!locked) self->Choose();
    });
}

void BoardButton::Choose() {
    // Copied so the curtain's callback needs nothing from this button.
    const int board = boardIndex;
    if (!screenTransition) return;
    screenTransition->CrossFadeStart([board] {
        if (ui::Level* level = ui::Level::Instance()) level->InitLevel(board);
        engine::Scenes::Load(core::Constants::SceneName::BlockGame);
    });
}

}  // namespace menus
