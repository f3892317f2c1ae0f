#include "menus/MenuScreen.h"

#include "core/FrameDispatcher.h"
#include "effects/SkyScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "character/BoardPicture.h"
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
    return character::BoardPicture::ToColor(character::BoardPicture::ColorFromName(colorName));
}

const char* EyeSvg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' viewBox='0 0 40 40'>"
           "<circle cx='20' cy='20' r='17' fill='#FFFFFF' stroke='#2B3A66' stroke-width='3'/>"
           "<circle cx='23' cy='17' r='8' fill='#2B3A66'/></svg>";
}

}  // namespace menus
