#include "app/SceneRegistry.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "play/BlockGameScene.h"
#include "ui/DialogTemplates.h"

namespace app {

void RegisterScenes() {
    // The home screen's messages and exit question come from these.
    ui::RegisterDialogTemplates();
    engine::Scenes::Register(FIRST_SCENE, BuildLoadingScene);
    engine::Scenes::Register(core::Constants::SceneName::MainMenu, BuildMainMenuScene);
    engine::Scenes::Register(core::Constants::SceneName::SelectBoard, BuildSelectBoardScene);
    play::RegisterBlockGameScene();
}

}  // namespace app
