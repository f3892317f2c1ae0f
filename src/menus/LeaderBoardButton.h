#pragma once
// A leaderboard on the home screen: the platform's own board when the player
// is signed in (everything, or the current mode's), else a message that
// signing in is needed.
#include "ui/Button.h"

namespace tessera::services {
class IGameServices;
}
namespace ui {
class BaseUI;
}

namespace menus {

class LeaderBoardButton : public ui::Button {
public:
    ui::BaseUI* uiManager = nullptr;  // the screen it sits on
    bool showMainLeaderboard = false;
    // Configured with the scene; left empty, the running platform's.
    tessera::services::IGameServices* gameServices = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowLeaderboard();
};

}  // namespace menus
