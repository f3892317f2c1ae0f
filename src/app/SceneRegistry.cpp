#include "app/SceneRegistry.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "play/BlockGameScene.h"
#include "ui/SelectBoardScene.h"

namespace app {

void RegisterScenes() {
    engine::Scenes::Register(FIRST_SCENE, BuildLoadingScene);
    // Until the home screen proper arrives, "MainMenu" greets with the title.
    engine::Scenes::Register(core::Constants::SceneName::MainMenu, BuildMainMenuScene);
    play::RegisterBlockGameScene();
    // Until the board selection proper arrives, its stand-in leads home.
    engine::Scenes::Register(core::Constants::SceneName::SelectBoard, ui::BuildSelectBoardScene);
}

}  // namespace app
