// "SelectBoard": the boards of the chosen mode, over the sky.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "effects/EffectTemplates.h"
#include "effects/SkyScene.h"
#include "menus/SelectBoardScreen.h"

namespace app {

void BuildSelectBoardScene() {
    engine::GameObject* canvas = play::StartScene();
    effects::AddSquareSpawner();
    menus::BuildSelectBoardScreen(canvas);
}

}  // namespace app
