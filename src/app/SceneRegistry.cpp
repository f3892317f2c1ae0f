#include "app/SceneRegistry.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "play/BlockGameScene.h"

namespace app {

void RegisterScenes() {
    engine::Scenes::Register(FIRST_SCENE, BuildLoadingScene);
    // Until the home screen proper arrives, "MainMenu" greets with the title.
    engine::Scenes::Register(core::Constants::SceneName::MainMenu, BuildMainMenuScene);
    play::RegisterBlockGameScene();
}

}  // namespace app
