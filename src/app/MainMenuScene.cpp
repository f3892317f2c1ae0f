// "MainMenu" for now: the game's title over a little board that is one piece
// short of finished. The mode buttons come with the home screen.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "engine/Tween.h"

namespace app {

void BuildMainMenuScene() {
    AddSceneServices();
    AddCameraAndSky();
    engine::GameObject* canvas = AddCanvas();
    engine::GameObject* title = AddTitle(canvas, {0, -120}, 130);
    // A slow breath keeps the screen alive while nothing is touched.
    engine::Tweens::Scale(title, {1.04f, 1.04f, 1}, 1.4f).SetEase(engine::Ease::ExpoInOut).SetPingPong(0);

    engine::GameObject* picture = AddUiObject("Picture", canvas, {0.5f, 0.0f}, {0, 175}, {420, 294});
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite.path = "sprites/scenes/menu_picture.svg";
    image->preserveAspect = true;
    image->spriteAspect = 600.0f / 420.0f;
}

}  // namespace app
