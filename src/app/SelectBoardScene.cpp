// "SelectBoard": the boards of the chosen mode, over the sky.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "effects/EffectTemplates.h"
#include "effects/SkyScene.h"
#include "menus/SelectBoardScreen.h"

namespace app {

void BuildSelectBoardScene() {
    AddSceneServices();
    effects::AddCameraAndSky();
    effects::AddSquareSpawner();
    menus::BuildSelectBoardScreen(AddCanvas());
}

}  // namespace app
