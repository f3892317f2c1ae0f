/*
 * Builds the screen that offers one board in the current mode and starts it. The builder creates
 * the services, camera, canvas and widgets and hands the widgets to the screen component; its
 * Start then wires the buttons, picks the board and lifts the curtain. Both ways out, home and
 * play, store their choice in Level before Utils::LoadScene begins the change of scene, and a
 * shared flag lets only the first of them through.
 */
#include "ui/SelectBoardScene.h"

#include "core/Constants.h"
#include "core/FrameDispatcher.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/GameDataManager.h"
#include "ui/AudioManager.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ModeButton.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace ui {
namespace {

// The board to offer: the first one unlocked and not yet passed in the mode,
// else (everything passed) the current one again.
int NextBoardToPlay(core::LevelMode mode, int current) {
    // Locked boards are skipped rather than ending the search: with 0 passed, 1 locked and 2 open,
    // the answer is 2. Without a progress store the current board is kept.
    if (auto* progress = tessera::services::GameDataManager::Instance()) {
        for (int board = 0; board < Level::LEVEL_COUNT; ++board)
            if (!progress->JeUzamknutaUroven(board, mode) && !progress->JePrejdenaUroven(board, mode)) return board;
    }
    return current;
}

class SelectBoardPlaceholder : public BaseUI {
public:
    Button* homeButton = nullptr;
    Button* playButton = nullptr;
    engine::Text* boardLabel = nullptr;

    void Start() override {
        engine::Application::SetTargetFrameRate(30);  // a menu: smooth enough, half the work
        homeButton->onButtonPressed.Subscribe([this] { GoHome(); });
        playButton->onButtonPressed.Subscribe([this] { Play(); });
        // Without a Level the board stays 0.
        if (Level* level = Level::Instance()) board = NextBoardToPlay(level->Mode(), level->BoardIndex());
        // Boards count from 0 in code and from 1 on screen, so index 4 reads "5".
        boardLabel->SetText(std::to_string(board + 1));
        // Arrives behind its own curtain and uncovers itself.
        screenTransition->SetScreenActive(true);
        // The curtain is built black and inactive; it had to be switched on above for this fade to
        // have something to clear.
        screenTransition->CrossFadeEnd();
    }

    void OnUpdate() override {
        if (engine::Input::BackPressed()) GoHome();
    }

private:
    void GoHome() {
        // The squeeze and the fade take time, during which another press or the back key can still
        // arrive; the flag drops it, so one scene change is started, not two.
        if (leaving || IsDialogShowing()) return;
        leaving = true;
        if (Level* level = Level::Instance()) level->SetBoardIndex(0);
        Utils::LoadScene(homeButton->Rect(), homeButton->clickAudio, screenTransition,
                         core::Constants::SceneName::MainMenu, core::Constants::BUTTON_SQUEEZE_SCALE);
    }

    void Play() {
        if (leaving || IsDialogShowing()) return;
        leaving = true;
        // Level outlives this scene, so the board is handed over through it before the load.
        if (Level* level = Level::Instance()) level->InitLevel(board);
        Utils::LoadScene(playButton->Rect(), playButton->clickAudio, screenTransition,
                         core::Constants::SceneName::BlockGame, core::Constants::BUTTON_SQUEEZE_SCALE);
    }

    // Counted from 0; picked in Start and used by Play.
    int board = 0;
    // Set by the first way out taken and not cleared again.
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
    // The mode's picture, the number of the board to play and a big play button.
    const core::LevelMode mode = Level::Instance() ? Level::Instance()->Mode() : core::LevelMode::Normal;
    engine::GameObject* panel = UiKit::AddPanel("BoardPanel", canvas, {560, 340})->GetGameObject()->Parent();
    ModeButton::AddIcon(panel, {-150, 60}, 130, mode);
    UiKit::AddIcon("Boards", panel, {60, 60}, {90, 90}, "sprites/ui/boards.svg")->color = UiKit::BLUE;
    engine::Text* label = UiKit::AddLabel("BoardNumber", panel, {170, 60}, {140, 100}, 72);

    // Start uses the label, both buttons and the transition, so all of them must be assigned by
    // the time it runs.
    auto* screen = canvas->AddComponent<SelectBoardPlaceholder>();
    screen->boardLabel = label;
    screen->playButton = UiKit::AddButton("PlayButton", panel, {0.5f, 0.5f}, {0, -85}, {240, 110},
                                          ModeButton::FaceOf(mode), "sprites/ui/next.svg");
    screen->homeButton = UiKit::AddButton("HomeButton", canvas, {0, 1}, {90, -80}, {110, 100}, UiKit::GREEN,
                                          "sprites/ui/home.svg");
    // Comes last so that the shade, the dialogs and the curtain are later siblings than the panel
    // and the home button and draw over them.
    UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace ui
