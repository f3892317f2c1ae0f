#include "ui/SelectBoardScene.h"

#include "core/Constants.h"
#include "core/FrameDispatcher.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/AudioManager.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace ui {
namespace {

class SelectBoardPlaceholder : public BaseUI {
public:
    Button* homeButton = nullptr;

    void Start() override {
        homeButton->onButtonPressed.Subscribe([this] { GoHome(); });
        // Arrives behind its own curtain and uncovers itself.
        screenTransition->SetScreenActive(true);
        screenTransition->CrossFadeEnd();
    }

    void OnUpdate() override {
        if (engine::Input::BackPressed()) GoHome();
    }

private:
    void GoHome() {
        if (leaving) return;
        leaving = true;
        if (Level* level = Level::Instance()) level->SetBoardIndex(0);
        Utils::LoadScene(homeButton->Rect(), homeButton->clickAudio, screenTransition,
                         core::Constants::SceneName::MainMenu, core::Constants::BUTTON_SQUEEZE_SCALE);
    }

    bool leaving = false;
};

}  // namespace

void BuildSelectBoardScene() {
    engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
    engine::GameObject::Create("Level")->AddComponent<Level>();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->background = {0.44f, 0.8f, 1.0f, 1};

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = UiKit::AddPanel("TitlePanel", canvas, {560, 300})->GetGameObject()->Parent();
    UiKit::AddIcon("Boards", panel, {0, 60}, {120, 120}, "sprites/ui/boards.svg")->color = UiKit::BLUE;
    UiKit::AddLabel("Title", panel, {0, -70}, {500, 80}, 52, "Choose a board");

    auto* screen = canvas->AddComponent<SelectBoardPlaceholder>();
    screen->homeButton = UiKit::AddButton("HomeButton", canvas, {0, 1}, {90, -80}, {110, 100}, UiKit::GREEN,
                                          "sprites/ui/home.svg");
    UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace ui
