// The only scene of a copy started while another copy plays on the same data
// folder: it says so to the parent and touches nothing.
#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "engine/Application.h"
#include "engine/Language.h"
#include "ui/Button.h"
#include "ui/UiKit.h"

namespace app {

void BuildAlreadyOpenScene() {
    engine::GameObject* canvas = play::StartScene();
    AddTitle(canvas, {0, -110}, 100);
    engine::GameObject* panel = ui::UiKit::AddRect("Message", canvas, {0.5f, 0.5f}, {0, -40}, {900, 160});
    ui::UiKit::AddLabel("Text", panel, {}, {880, 150}, 34,
                        engine::Tr("THE GAME IS ALREADY OPEN. CLOSE THE OTHER WINDOW OF THE GAME, THEN START IT AGAIN."));
    ui::Button* close = ui::UiKit::AddButton("CloseButton", canvas, {0.5f, 0.0f}, {0, 80}, {100, 90},
                                             ui::UiKit::RED, "sprites/ui/close.svg");
    close->onButtonPressed.Subscribe([] { engine::Application::Quit(); });
}

}  // namespace app
