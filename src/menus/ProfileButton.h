#pragma once
// The home screen's profile button: shows the chosen avatar, and opens the
// profile. Signed in, the profile shows the player's latest line of the
// overall leaderboard; signed out, "DEFAULT" with the local total.
//
//   auto* profile = menus::ProfileButton::Add(canvas, {0, 1}, {90, -80}, homeScreen);
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "menus/ProfileImageData.h"
#include "services/GameServices.h"
#include "ui/Button.h"

namespace ui {
class BaseUI;
}

namespace menus {

class ProfileDialog;

class ProfileButton : public ui::Button {
public:
    static constexpr engine::Vec2 SIZE{120, 120};

    // Configured.
    std::vector<ProfileImageData> profileImages;
    ui::BaseUI* uiManager = nullptr;  // the screen it sits on
    engine::Image* profileImage = nullptr;
    // The platform and the account's identifier of the overall leaderboard;
    // Add() takes the running ones.
    tessera::services::IGameServices* gameServices = nullptr;
    std::string leaderScoreId;

    // The button with its avatar under `parent`, at `position` from `anchor`.
    static ProfileButton* Add(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                              ui::BaseUI* screen);

    void OnButtonClicked();
    void OnShowProfile();
    engine::Routine ShowProfileAsync(std::string playerName, std::optional<tessera::services::ScoreEntry> score);
    void SetUpProfileImage();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    tessera::services::IGameServices* Services() const;
    void CloseProfile(ProfileDialog* dialog);
    void LogOut(ProfileDialog* dialog);
    // The shade fades out, then the screen takes input again.
    void EndProfile();
};

}  // namespace menus
