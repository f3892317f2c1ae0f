// "MainMenu" for now: the game's title over a little board that is one piece
// short of finished. The mode buttons come with the home screen.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "ui/UiKit.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"

namespace app {

void BuildMainMenuScene() {
    AddSceneServices();
    AddCameraAndSky();
    engine::GameObject* canvas = AddCanvas();
    AddTitle(canvas, {0, -120}, 130);

    // The picture is 600 x 420; its last piece is a picture of its own so it
    // can hover over its place, as if waiting for a finger.
    constexpr float SCALE = 0.7f;
    engine::GameObject* picture =
        ui::UiKit::AddRect("Picture", canvas, {0.5f, 0.0f}, {0, 175}, {600 * SCALE, 420 * SCALE});
    picture->AddComponent<engine::Image>()->sprite.path = "sprites/scenes/menu_picture.svg";
    engine::GameObject* piece =
        ui::UiKit::AddRect("Piece", picture, {0.5f, 0.5f}, {200 * SCALE, 96 * SCALE}, {200 * SCALE, 200 * SCALE});
    piece->AddComponent<engine::Image>()->sprite.path = "sprites/scenes/menu_piece.svg";
    // Moving, not scaling: a moved picture is copied as it is, a scaled one redrawn.
    engine::Tweens::MoveAnchoredY(piece->GetComponent<engine::RectTransform>(), 96 * SCALE + 14, 1.1f)
        .SetEase(engine::Ease::ExpoInOut)
        .SetPingPong(0);
}

}  // namespace app
