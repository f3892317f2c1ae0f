/*
 * Puts together a scene's common base, services first and canvas last.
 */
#include "play/SceneStart.h"

#include "effects/SkyScene.h"
#include "ui/SceneFrame.h"

namespace play {

engine::GameObject* StartScene() {
    ui::AddSceneServices();
    effects::AddCameraAndSky();
    return ui::AddCanvas();
}

}  // namespace play
