#pragma once
// A bare screen for the controls and dialogs: the frame dispatcher, the sound
// player and one canvas, on the headless platform with a chosen frame time.
#include <gtest/gtest.h>

#include <memory>

#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "core/AudioManager.h"

namespace uitest {

class UiScene : public ::testing::Test {
protected:
    explicit UiScene(double frameTime = 1.0 / 60.0) {
        engine::HeadlessPlatform::Options options;
        options.frameTime = frameTime;
        auto owned = std::make_unique<engine::HeadlessPlatform>(options);
        platform = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned));
        engine::Random::Seed(1);
        engine::BuildScope scope;
        engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
        engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        canvas->AddComponent<engine::Canvas>();
    }

    // A UI rectangle of `size` canvas units at `position` from the canvas centre.
    engine::GameObject* AddRect(const char* name, engine::Vec2 size, engine::Vec2 position = {},
                                engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : canvas);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = position;
        return object;
    }

    // Frames until the game clock has reached t (within half a frame).
    void RunUntilTime(float t) {
        eng->UpdateUntil(100000, [t] { return engine::Time::Now() >= t - 1e-3f; });
    }

    // A finger down on the middle of the object, through the UI's own path.
    void Tap(engine::GameObject* object, int finger = 0) {
        platform->Press(finger, object->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        platform->Release(finger);
        eng->RunFrame();
    }

    // A finger held on the object for `seconds` (a grown-ups' button wants 3).
    void HoldDown(engine::GameObject* object, float seconds = 3.1f) {
        platform->Press(0, object->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        RunUntilTime(engine::Time::Now() + seconds);
        platform->Release(0);
        eng->RunFrame();
    }

    int PlayCount(const std::string& path) const {
        int n = 0;
        for (const auto& p : platform->PlayedSounds()) n += p.path == path ? 1 : 0;
        return n;
    }

    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
