#include "app/SceneRegistry.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "menus/ProfileTemplates.h"
#include "menus/SettingsDialogTemplate.h"
#include "play/BlockGameScene.h"
#include "ui/DialogTemplates.h"
#include "ui/Level.h"

namespace app {

void RegisterScenes() {
    // The home screen's messages and exit question come from these.
    ui::RegisterDialogTemplates();
    // The home screen's settings, profile and avatar picker.
    menus::RegisterSettingsDialogTemplate();
    menus::RegisterProfileTemplates();
    engine::Scenes::Register(FIRST_SCENE, BuildLoadingScene);
    engine::Scenes::Register(core::Constants::SceneName::MainMenu, BuildMainMenuScene);
    engine::Scenes::Register(core::Constants::SceneName::SelectBoard, BuildSelectBoardScene);
    play::RegisterBlockGameScene(ui::Level::Instance);
    engine::Scenes::Register(ALREADY_OPEN_SCENE, BuildAlreadyOpenScene);
}

}  // namespace app
