#include "ui/Level.h"

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"
#include "ui/Button.h"
#include "ui/Utils.h"

namespace ui {

std::string Level::BoardName() const {
    return picture ? "Picture_" + picture->name : "Board_" + std::to_string(boardIndex);
}

int Level::GetNextBoardIx() const {
    const int next = boardIndex + 1;
    return next >= LEVEL_COUNT ? 0 : next;
}

void Level::LoadNextLevel(Button* nextGameButton, ScreenTransition* screen) {
    // Through the instance that survives the load, not this one's address.
    // A picture has no next board: it is played again.
    ChangeScene(nextGameButton, screen, core::Constants::SceneName::BlockGame, [] {
        if (Level* level = Instance(); level && !level->Picture()) level->SetUpNextLevel();
    });
}

void Level::ShuffleLevel(Button* shuffleButton, ScreenTransition* screen) {
    ChangeScene(shuffleButton, screen, core::Constants::SceneName::BlockGame, nullptr);
}

void Level::SelectLevel(Button* menuButton, ScreenTransition* screen) {
    ChangeScene(menuButton, screen, picture ? MY_PICTURES_SCENE : core::Constants::SceneName::SelectBoard, nullptr);
}

void Level::ChangeScene(Button* button, ScreenTransition* screen, const char* sceneName,
                        std::function<void()> atPress) {
    const std::string name = sceneName;
    // A plain load once the curtain is opaque; the new scene covers itself.
    auto load = [name] { engine::Scenes::Load(name); };
    if (!button) {
        if (atPress) atPress();
        load();
        return;
    }
    const float squeeze = core::Constants::BUTTON_SQUEEZE_SCALE;
    engine::Tween press = screen ? Utils::LoadScene(button->Rect(), button->clickAudio, screen, name, squeeze, load)
                                 : Utils::ButtonPressed(button->Rect(), button->clickAudio, squeeze, load);
    if (atPress) press.OnStart(std::move(atPress));
}

}  // namespace ui
