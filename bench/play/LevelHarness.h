#pragma once
// A headless engine that starts real levels, for the benchmarks.
#include <memory>

#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "play/BlockTable.h"
#include "ui/Level.h"

struct LevelHarness {
    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;

    LevelHarness() {
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        play::RegisterBlockGameScene(ui::Level::Instance);
        // A fresh data folder means a first play, whose tip waits for a touch
        // that never comes here: measure play, not the tip.
        engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    }

    // How far Start runs: until the pieces lie on the table, or until play
    // starts (in the timed modes that is after the countdown too).
    enum class Until { PiecesOnTable, Play };

    // Loads the level and runs it until `until`; returns the frames it took
    // from the scene's first frame, or -1 when it did not start.
    int Start(int board, core::LevelMode mode, int maxFrames = 600, Until until = Until::Play) {
        ui::Level* level = ui::Level::Instance();
        if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
        level->SetBoardIndex(board);
        level->SetMode(mode);
        engine::Scenes::Load(play::BLOCK_GAME_SCENE);
        eng->RunFrame();  // the scene is built at the end of this frame
        for (int frames = 0; frames < maxFrames; ++frames) {
            const play::BlockGame* game = play::BlockGame::Current();
            if (game && game->GetGameState() == core::GameState::Running) return frames;
            if (game && until == Until::PiecesOnTable && game->table && !game->table->Blocks.empty()) return frames;
            if (game && !game->StartError().empty()) return -1;
            eng->RunFrame();
        }
        return -1;
    }
};
