#pragma once
// The player's profile: avatar, name, leaderboard rank and score, stars won
// out of all there are, the status title on its ribbon, and a log-out button
// while signed in. Tapping the avatar opens the avatar picker inside it.
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Language.h"
#include "engine/ui/Graphic.h"
#include "menus/ProfileImageData.h"
#include "services/GameServices.h"
#include "ui/BaseDialog.h"
#include "ui/Button.h"

namespace menus {

class ProfileImageDialog;

class ProfileDialog : public ui::BaseDialog {
public:
    static constexpr const char* TEMPLATE = "ProfileDialog";
    static constexpr const char* PICKER_TEMPLATE = "ProfileImageDialog";
    static constexpr const char* NO_NAME = engine::Msg("DEFAULT");
    static constexpr int MODES = 4;                 // MODE_COUNT
    static constexpr int STARS_PER_MODE = 48 * 5;   // boards x stars
    static constexpr int STARS_TEXT_SIZE = 42;

    // Configured on the template.
    std::vector<ProfileImageData> profileImages;
    engine::Image* profileImage = nullptr;
    engine::Handle<ui::Button> profileImageButton;  // opens the picker
    engine::Text* userNameText = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* hiScoreText = nullptr;
    engine::Text* starsText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Image* ribbonImage = nullptr;
    engine::ImageSource noviceSprite, expreiencedSprite, specialistSprite, expertSprite, geniusSprite;
    engine::Handle<ui::Button> logOutButton;
    // Set by the opener: whether the player is signed in is the platform's.
    tessera::services::IGameServices* gameServices = nullptr;

    // score: the player's leaderboard entry, or none (then the local total, rank none).
    void Initialize(const std::string& userName, const std::optional<tessera::services::ScoreEntry>& score);
    void OpenImagePickUpDialog(ui::Button* button);
    void SetUpProfileImage();

    bool IsPickingUpImage() const { return pickingUpImage; }
    ProfileImageDialog* Picker() const { return picker.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine OpenPickerAsync();
    void OnAvatarPicked();
    void ClosePicker();

    bool pickingUpImage = false;
    engine::Handle<ProfileImageDialog> picker;
};

}  // namespace menus
