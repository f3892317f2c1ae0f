#include "menus/MenuScreen.h"

#include "core/FrameDispatcher.h"
#include "effects/SkyScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/BoardPicture.h"
#include "ui/AudioManager.h"
#include "ui/Level.h"

namespace menus {

engine::GameObject* AddMenuScene() {
    engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
    // When an earlier scene made them, these copies step aside.
    engine::GameObject::Create("Level")->AddComponent<ui::Level>();
    engine::GameObject::Create("AudioManager")->AddComponent<ui::AudioManager>();
    effects::AddCameraAndSky();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

engine::Color PictureColor(std::string_view colorName) {
    return play::BoardPicture::ToColor(play::BoardPicture::ColorFromName(colorName));
}

}  // namespace menus
