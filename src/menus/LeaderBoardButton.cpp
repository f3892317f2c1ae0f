/*
 * Opens a leaderboard or asks for sign-in, depending on the player's state when the squeeze ends.
 * Start finds the services if none were set and hooks the press to OnClick, which ignores it while
 * the screen is loading or showing a dialog. ShowLeaderboard then makes the final choice.
 */
#include "menus/LeaderBoardButton.h"

#include "engine/Language.h"
#include "core/Constants.h"
#include "services/LeaderboardsManager.h"
#include "services/PlatformServices.h"
#include "ui/BaseUI.h"
#include "ui/Level.h"
#include "ui/MessageDialog.h"
#include "ui/Utils.h"

namespace menus {

void LeaderBoardButton::Start() {
    if (!gameServices)
        if (auto* running = tessera::services::PlatformServices::Current()) gameServices = &running->GameServices();
    onButtonPressed.Subscribe([this] { OnClick(); }, this);
}

void LeaderBoardButton::OnDestroy() { onButtonPressed.Unsubscribe(this); }

void LeaderBoardButton::OnClick() {
    if (!uiManager || uiManager->IsLoading() || uiManager->IsDialogShowing()) return;
    // The button can be destroyed before the squeeze ends; the handle then tests false and nothing
    // opens.
    engine::Handle<LeaderBoardButton> self = this;
    ui::Utils::ButtonPressed(Rect(), clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [self] {
        if (self) self->ShowLeaderboard();
    });
}

void LeaderBoardButton::ShowLeaderboard() {
    // A dialog opened during the squeeze has the screen now.
    if (uiManager->IsDialogShowing()) return;
    if (gameServices && gameServices->IsSignedIn()) {
        // Without a Level instance, the Normal mode is passed on.
        const ui::Level* level = ui::Level::Instance();
        tessera::services::LeaderboardsManager::ShowLeaderboard(
            showMainLeaderboard, level ? level->Mode() : core::LevelMode::Normal);
        return;
    }
    uiManager->ShowShadePanel();
    uiManager->ShowMessageDialog(engine::Tr(ui::Messages::INFORMATION_TITLE), engine::Tr(ui::Messages::LOG_IN_REQUIRED));
}

}  // namespace menus
