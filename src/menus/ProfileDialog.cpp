/*
 * Fills the player's profile and runs the avatar picker that opens inside it. Initialize() takes a
 * name and an optional leaderboard entry, and falls back on the local progress when there is no
 * entry. A tap on the avatar leads through the button's squeeze to OpenPickerAsync(), which puts
 * the picker under this dialog and listens for its choice. A pick and the back button both end in
 * ClosePicker(), which lets the avatar be tapped again. While enabled, the dialog also redraws the
 * avatar when game data is loaded.
 */
#include "menus/ProfileDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/Language.h"
#include "core/Constants.h"
#include "engine/Templates.h"
#include "generation/ScoreRules.h"
#include "menus/ProfileImageDialog.h"
#include "services/GameDataManager.h"
#include "ui/BaseUI.h"
#include "ui/Utils.h"

namespace menus {

using tessera::services::GameDataManager;
using Status = tessera::generation::PlayerStatus;

namespace {

// The statuses as the scoring names them (and the ribbons are chosen by),
// marked here for the catalogue.
[[maybe_unused]] constexpr const char* STATUS_WORDS[] = {engine::Msg("NEWBIE"),     engine::Msg("NOVICE"),
                                                         engine::Msg("EXPERIENCED"), engine::Msg("SPECIALIST"),
                                                         engine::Msg("EXPERT"),     engine::Msg("GENIUS")};

}  // namespace

void ProfileDialog::OnEnable() { GameDataManager::OnGameDataLoaded.Subscribe(this, &ProfileDialog::SetUpProfileImage); }

void ProfileDialog::OnDisable() { GameDataManager::OnGameDataLoaded.Unsubscribe(this); }

void ProfileDialog::OnDestroy() {
    RemoveListeners(logOutButton);
    RemoveListeners(profileImageButton);
    BaseDialog::OnDestroy();
}

void ProfileDialog::SetUpProfileImage() {
    if (GameDataManager* data = GameDataManager::Instance())
        ShowAvatar(profileImage, profileImages, data->GetGameData().AvatarIndex);
}

void ProfileDialog::Initialize(const std::string& userName,
                               const std::optional<tessera::services::ScoreEntry>& score) {
    SetUpProfileImage();
    if (ui::Button* logOut = logOutButton.Get())
        logOut->GetGameObject()->SetActive(gameServices && gameServices->IsSignedIn());

    GameDataManager* data = GameDataManager::Instance();
    // An entry wins even when its score is below the local total; without one the local total is
    // shown, or 0 when there is no data manager. Rank 0 then means no rank and reads as NONE,
    // while an entry ranked 7 reads as #7.
    const int displayedScore = score ? static_cast<int>(score->value) : (data ? data->GetTotalScore() : 0);
    const int rank = score ? score->rank : 0;
    if (userNameText) userNameText->SetText(engine::Upper(userName));
    if (rankText) rankText->SetText(rank <= 0 ? engine::Tr("NONE") : "#" + std::to_string(rank));
    if (hiScoreText) hiScoreText->SetText(std::to_string(displayedScore));
    // The maximum is 4 modes x 240 stars, so 37 stars won read as 37/960, with the won part and
    // the slash at size 42.
    if (starsText)
        starsText->SetText("<size=" + std::to_string(STARS_TEXT_SIZE) + ">" +
                           std::to_string(data ? data->GetTotalStarCount() : 0) + "/</size>" +
                           std::to_string(MODES * STARS_PER_MODE));

    // The title follows from the score shown, not from the rank. A title that matches none of the
    // five below has no ribbon: the ribbon image is hidden and the title text stays.
    const std::string_view title = tessera::generation::ScoreRules{}.GlobalStatistic(displayedScore);
    if (titleText) titleText->SetText(engine::Tr(std::string(title).c_str()));
    const engine::ImageSource* ribbon = title == Status::Novice        ? &noviceSprite
                                        : title == Status::Experienced ? &expreiencedSprite
                                        : title == Status::Specialist  ? &specialistSprite
                                        : title == Status::Expert      ? &expertSprite
                                        : title == Status::Genius      ? &geniusSprite
                                                                       : nullptr;
    if (ribbonImage) {
        if (ribbon) ribbonImage->sprite = *ribbon;
        ribbonImage->GetGameObject()->SetActive(ribbon != nullptr);
    }
}

void ProfileDialog::OpenImagePickUpDialog(ui::Button* button) {
    if (pickingUpImage || IsClosing() || !button) return;
    pickingUpImage = true;  // already during the squeeze: a second tap does nothing
    // The squeeze calls back later, when the dialog may be gone, so the callback goes through a
    // handle and checks it first.
    engine::Handle<ProfileDialog> self = this;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [self] {
        if (ProfileDialog* dialog = self.Get()) dialog->StartRoutine(dialog->OpenPickerAsync());
    });
}

// pickingUpImage stays set across the load and for as long as the picker is open, so
// OpenImagePickUpDialog() turns further taps away until ClosePicker() or the failure branch clears
// it.
engine::Routine ProfileDialog::OpenPickerAsync() {
    const std::string path = ui::BaseUI::DialogPath(PICKER_TEMPLATE);
    co_await engine::Templates::LoadAsync(path);
    engine::GameObject* root = engine::Templates::Instantiate(path, GetGameObject());
    ProfileImageDialog* opened = root ? root->GetComponent<ProfileImageDialog>() : nullptr;
    if (!opened) {
        engine::Destroy(root);
        pickingUpImage = false;  // no picker: the avatar can be tapped again
        co_return;
    }
    picker = opened;
    opened->onPickUpPressed.Subscribe(this, &ProfileDialog::OnAvatarPicked);
    if (ui::Button* back = opened->backButton.Get()) {
        engine::Handle<ProfileDialog> self = this;
        back->onButtonPressed.Subscribe([self, back] {
            ui::Utils::ButtonPressed(back->Rect(), back->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [self] {
                if (ProfileDialog* dialog = self.Get()) dialog->ClosePicker();
            });
        });
    }
}

void ProfileDialog::ClosePicker() {
    if (ProfileImageDialog* open = picker.Get()) engine::Destroy(open->GetGameObject());
    picker = nullptr;
    pickingUpImage = false;
}

// SetUpProfileImage() reads the index back from the game data, so the picker must have stored it
// before raising its event.
void ProfileDialog::OnAvatarPicked() {
    SetUpProfileImage();
    ClosePicker();
    // Saved at once, with the progress: the cloud keeps the index too.
    if (GameDataManager* data = GameDataManager::Instance()) data->SaveGameData();
}

}  // namespace menus
