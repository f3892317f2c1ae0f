#pragma once
// The real "BlockGame" scene with its in-game screen, the progress store for
// the coins, the dialog templates, and a stand-in home screen, on the
// headless platform.
#include <string>

#include "PlayFixture.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/EngineState.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "play/GameUI.h"
#include "play/GameUIBuilder.h"
#include "services/GameDataManager.h"
#include "ui/Button.h"
#include "ui/DialogTemplates.h"
#include "core/FrameDispatcher.h"
#include "engine/ui/Canvas.h"
#include "menus/SelectBoardScreen.h"
#include "core/AudioManager.h"
#include "ui/Level.h"

class GameUITest : public PlayTest {
protected:
    GameUITest() {
        ui::RegisterDialogTemplates();
        play::RegisterGameUITemplates();
        engine::Scenes::Register(play::BLOCK_GAME_SCENE, [] { play::BuildBlockGameScene(ui::Level::Instance); });
        engine::Scenes::Register(core::Constants::SceneName::SelectBoard, [] {
            engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
            engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            canvas->AddComponent<engine::Canvas>();
            menus::BuildSelectBoardScreen(canvas);
        });
        engine::Scenes::Register(core::Constants::SceneName::MainMenu, [] {});
        engine::BuildScope scope;
        auto* data = engine::GameObject::Create("GameDataManager")->AddComponent<tessera::services::GameDataManager>();
        data->isPersistant = true;
        // The tip of a first play is tested on its own; elsewhere the level just starts.
        engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    }

    // A level in play, its curtain lifted (it takes touches only then).
    play::BlockGame* Start(int boardIndex, core::LevelMode mode) {
        if (!StartLevel(boardIndex, mode)) return nullptr;
        RunSeconds(0.6f);
        return game;
    }

    static engine::GameObject* Root(const std::string& name) {
        for (const auto& root : engine::Engine::Current()->State().roots)
            if (root->Name() == name && !root->IsDestroyed()) return root.get();
        return nullptr;
    }
    static play::GameUI* Screen() {
        engine::GameObject* canvas = Root("Canvas");
        return canvas ? canvas->GetComponent<play::GameUI>() : nullptr;
    }
    static tessera::services::GameDataManager& Coins() { return *tessera::services::GameDataManager::Instance(); }
    static int Balance() { return Coins().GetCoinBalance().Count.GetValue(); }

    // The dialog of that class on screen, if one is.
    template <class T = ui::BaseDialog>
    static T* OpenDialog() {
        engine::GameObject* panel = Screen()->parentPanel->GetGameObject();
        for (int i = 0; i < panel->ChildCount(); ++i)
            if (auto* d = panel->Child(i)->GetComponent<T>(); d && !panel->Child(i)->IsDestroyed()) return d;
        return nullptr;
    }

    // A finger on the middle of a control, through the UI's own path.
    void Tap(engine::Component* control) {
        fake->Press(0, control->GetGameObject()->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        fake->Release(0);
        eng->RunFrame();
    }
    void RunSeconds(float s) {
        const float until = engine::Time::Now() + s;
        eng->UpdateUntil(100000, [until] { return engine::Time::Now() >= until - 1e-4f; });
    }
    void PressBack() {
        fake->PressBack();
        eng->RunFrame();
    }
    static bool Active(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
};
