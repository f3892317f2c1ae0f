/*
 * Shows the player's avatar as a button and opens the profile dialog from it. A press claims the
 * screen's dialog flag, plays the squeeze and then, for a signed-in player, asks for the scores
 * before a coroutine loads the template and builds the dialog. Closing and logging out both end in
 * EndProfile, which fades the shade and releases the flag, and then draw the avatar again. Answers
 * and animations can finish after the button or dialog is gone, so their callbacks hold engine
 * handles and look them up on arrival.
 */
#include "menus/ProfileButton.h"

#include "engine/Language.h"
#include "core/Constants.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "menus/ProfileDialog.h"
#include "menus/ProfileScores.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "ui/BaseUI.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace menus {

using tessera::services::GameDataManager;
using tessera::services::ScoreEntry;

ProfileButton* ProfileButton::Add(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                                  ui::BaseUI* screen) {
    engine::GameObject* object = ui::UiKit::AddRect("ProfileButton", parent, anchor, position, SIZE);
    // A round white frame; the avatar fills it.
    auto* frame = object->AddComponent<engine::Image>();
    frame->sprite.path = "sprites/ui/avatar_frame.svg";
    auto* button = object->AddComponent<ProfileButton>();
    button->clickAudio = {"sounds/click.wav", 1};
    button->profileImages = Avatars();
    button->uiManager = screen;
    button->profileImage = ui::UiKit::AddIcon("Avatar", object, {}, SIZE * 0.86f, Avatars().front().sprite.path);
    // Without running platform services gameServices is not set here, and Services() turns to the
    // data manager on each call instead.
    if (auto* running = tessera::services::PlatformServices::Current()) {
        button->gameServices = &running->GameServices();
        button->leaderScoreId = running->Config().gameServices.LeaderboardId(tessera::services::LEADER_SCORE);
    }
    return button;
}

tessera::services::IGameServices* ProfileButton::Services() const {
    if (gameServices) return gameServices;
    GameDataManager* data = GameDataManager::Instance();
    return data ? data->gameServices : nullptr;
}

void ProfileButton::Awake() { onButtonPressed.Subscribe(this, &ProfileButton::OnButtonClicked); }

void ProfileButton::Start() { SetUpProfileImage(); }

// Start draws the avatar from the data at hand; this subscription draws it again when the data is
// loaded later. OnDisable takes it back, so a disabled button is not called.
void ProfileButton::OnEnable() {
    GameDataManager::OnGameDataLoaded.Subscribe(this, &ProfileButton::SetUpProfileImage);
}

void ProfileButton::OnDisable() { GameDataManager::OnGameDataLoaded.Unsubscribe(this); }

void ProfileButton::OnDestroy() { onButtonPressed.Clear(); }

void ProfileButton::SetUpProfileImage() {
    // Without a data manager the icon keeps the image it has, at first the front avatar set in
    // Add.
    if (GameDataManager* data = GameDataManager::Instance())
        ShowAvatar(profileImage, profileImages, data->GetGameData().AvatarIndex);
}

void ProfileButton::OnButtonClicked() {
    if (!uiManager || uiManager->IsLoading() || uiManager->IsDialogShowing()) return;
    // From the accepted press on, no other control of the screen opens a
    // dialog over this one (the leaderboard answer can take a while).
    uiManager->SetDialogShowing(true);
    ui::Utils::ButtonPressed(Rect(), clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [this] { OnShowProfile(); });
}

void ProfileButton::OnShowProfile() {
    tessera::services::IGameServices* services = Services();
    if (!services || !services->IsSignedIn()) {
        // A player who is not signed in still gets the dialog, with the placeholder name and no
        // score, and no request is sent.
        StartRoutine(ShowProfileAsync(engine::Tr(ProfileDialog::NO_NAME), std::nullopt));
        return;
    }
    engine::Handle<ProfileButton> self = this;
    services->LoadScores(leaderScoreId, [self, services](std::vector<ScoreEntry> entries) {
        ProfileButton* button = self.Get();
        // The button may have been destroyed while the scores were on their way; it must not be
        // touched before this check.
        if (!button) return;
        const std::string playerId = services->GetPlayerId();
        if (playerId.empty()) {
            button->uiManager->SetDialogShowing(false);  // nothing to show: the screen is usable again
            return;
        }
        button->StartRoutine(button->ShowProfileAsync(services->GetPlayerDisplayName(), LatestScoreOf(entries, playerId)));
    });
}

// The parameters are taken by value because the coroutine goes on after its caller has returned:
// references to the caller's temporaries would dangle after the co_await.
engine::Routine ProfileButton::ShowProfileAsync(std::string playerName, std::optional<ScoreEntry> score) {
    uiManager->SetDialogShowing(true);
    co_await engine::Templates::LoadAsync(ui::BaseUI::DialogPath(ProfileDialog::TEMPLATE));
    auto* dialog = uiManager->CreateDialog<ProfileDialog>(ProfileDialog::TEMPLATE);
    if (!dialog) co_return;
    dialog->gameServices = Services();
    engine::Handle<ProfileDialog> handle = dialog;
    // The handle is looked up at press time, so a press that comes after the dialog is destroyed
    // does nothing.
    if (ui::Button* logOut = dialog->logOutButton.Get())
        logOut->onButtonPressed.Subscribe([this, handle] {
            if (ProfileDialog* d = handle.Get()) LogOut(d);
        });
    if (ui::Button* close = dialog->closeButton.Get())
        close->onButtonPressed.Subscribe([this, handle] {
            if (ProfileDialog* d = handle.Get()) CloseProfile(d);
        });
    dialog->Initialize(playerName, score);
    uiManager->ShowDialog(dialog, false);
    uiManager->ShowShadePanel();
}

// The flag is released in the callback given to HideShadePanel, not at once. The lambda captures
// the screen instead of this, so it does not depend on the button.
void ProfileButton::EndProfile() {
    ui::BaseUI* screen = uiManager;
    screen->HideShadePanel([screen] { screen->SetDialogShowing(false); });
}

void ProfileButton::CloseProfile(ProfileDialog* dialog) {
    // The home screen's close with a continuation: the shade starts to fade
    // and the button shows the avatar chosen meanwhile, without waiting.
    engine::Handle<ProfileButton> self = this;
    uiManager->CloseDialogThen(dialog, [self] {
        if (ProfileButton* button = self.Get()) {
            button->EndProfile();
            button->SetUpProfileImage();
        }
    });
}

void ProfileButton::LogOut(ProfileDialog* dialog) {
    // A second press while the dialog is closing ends here, so sign-out and the destroy below are
    // not started twice.
    if (dialog->IsClosing()) return;
    dialog->MarkClosing();  // the close button cannot close it a second time
    ui::Button* logOut = dialog->logOutButton.Get();
    engine::Handle<ProfileButton> self = this;
    engine::Handle<ProfileDialog> handle = dialog;
    ui::Utils::ButtonPressed(logOut->Rect(), logOut->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE,
                             [self, handle] {
                                 // Runs as the squeeze's continuation, so button and dialog are
                                 // both looked up again. Without the button nothing further is
                                 // done, sign-out included; without the dialog, sign-out and
                                 // EndProfile still run.
                                 ProfileButton* button = self.Get();
                                 if (!button) return;
                                 if (tessera::services::IGameServices* services = button->Services())
                                     services->SignOut();
                                 engine::Destroy(handle.Get() ? handle->GetGameObject() : nullptr);
                                 button->EndProfile();
                                 button->SetUpProfileImage();
                             });
}

}  // namespace menus
