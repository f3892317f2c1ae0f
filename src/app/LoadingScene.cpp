// The first scene: the title, a stepping spinner, and two seconds later the
// home screen.
#include "app/RunServices.h"
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "ui/UiKit.h"
#include "ui/LoadingIcon.h"
#include "ui/LoadingUI.h"

namespace app {

void BuildLoadingScene() {
    engine::GameObject* canvas = play::StartScene();
    AddRunServices();
    AddTitle(canvas, {0, -190}, 120);

    engine::GameObject* icon = ui::UiKit::AddRect("LoadingIcon", canvas, {0.5f, 0.0f}, {0, 140}, {130, 130});
    engine::GameObject* spinner = ui::UiKit::AddRect("Spinner", icon, {0.5f, 0.5f}, {0, 0}, {130, 130});
    spinner->AddComponent<engine::Image>()->sprite.path = "sprites/scenes/spinner.svg";
    auto* loadingIcon = icon->AddComponent<ui::LoadingIcon>();
    loadingIcon->mainIcon = spinner;
    // Eight cells round the ring: one cell's turn per step, eight steps a second.
    loadingIcon->timeStep = 0.125f;
    loadingIcon->oneStepAngle = -45;

    engine::GameObject::Create("LoadingUI")->AddComponent<ui::LoadingUI>();
}

}  // namespace app
