/*
 * Builds the objects a scene starts from: three service objects with one component each, and a
 * canvas object carrying its rectangle, drawing surface and key focus.
 */
#include "ui/SceneFrame.h"

#include "core/FrameDispatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "core/AudioManager.h"
#include "ui/KeyFocus.h"
#include "ui/Level.h"

namespace ui {

void AddSceneServices() {
    engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
    engine::GameObject::Create("Level")->AddComponent<Level>();
    engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
}

// The caller gets the canvas object back as the parent for its screen.
engine::GameObject* AddCanvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<KeyFocus>();  // every screen can be walked by keys
    return canvas;
}

}  // namespace ui
