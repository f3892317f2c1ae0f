#include "ui/LoadingUI.h"

#include "core/Constants.h"
#include "engine/Scenes.h"

namespace ui {

void LoadingUI::Start() { StartRoutine(LoadMainMenuAsync()); }

engine::Routine LoadingUI::LoadMainMenuAsync() {
    // A timer, not frames: a slow first frame must not stretch the wait.
    co_await engine::WaitRealSeconds{WAIT_SECONDS};
    const engine::AsyncOperation load = engine::Scenes::LoadAsync(core::Constants::SceneName::MainMenu);
    while (!load.IsDone()) co_await engine::NextFrame{};
}

}  // namespace ui
