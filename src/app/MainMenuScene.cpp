// "MainMenu": the home screen under the game's title, over the sky.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "effects/EffectTemplates.h"
#include "effects/SkyScene.h"
#include "menus/HomeScreen.h"

namespace app {

void BuildMainMenuScene() {
    engine::GameObject* canvas = play::StartScene();
    effects::AddSquareSpawner();
    AddTitle(canvas, {0, -72}, 96);
    menus::BuildHomeScreen(canvas);
}

}  // namespace app
