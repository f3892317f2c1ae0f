#pragma once
// Controller of the first scene: shows the loading screen for two seconds of
// real time, then loads the home screen in the background and lets the engine
// switch to it when it is ready.
#include "engine/Component.h"

namespace ui {

class LoadingUI : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 2.0f;

    void Start() override;

private:
    engine::Routine LoadMainMenuAsync();
};

}  // namespace ui
