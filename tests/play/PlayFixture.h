#pragma once
// A fresh headless engine per test, with the game scene's templates, a board
// made from a mask, and helpers that drive the real "BlockGame" scene.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameDispatcher.h"
#include "core/PlayerPreferences.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"
#include "play/Board.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/PlayTemplates.h"
#include "ui/Level.h"

// A table case's name as a test name: letters and digits, the rest '_'.
inline std::string CaseName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class PlayTest : public ::testing::Test {
protected:
    explicit PlayTest(engine::HeadlessPlatform::Options options = {}) {
        auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(options));
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        engine::Random::Seed(12345);
        play::RegisterBlockGameScene(ui::Level::Instance);
        // These tests start in play: the first play's tip belongs to the in-game screen's tests.
        engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    }

    // A board from rows written top row first, 'X' a cell, '.' none; centred on
    // the origin like every board.
    play::Board* MakeBoard(const std::vector<std::string>& rowsTopFirst) {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Board");
        auto* board = go->AddComponent<play::Board>();
        board->height = static_cast<int>(rowsTopFirst.size());
        board->width = static_cast<int>(rowsTopFirst[0].size());
        int id = 0;
        for (int y = 0; y < board->height; ++y)
            for (int x = 0; x < board->width; ++x)
                if (rowsTopFirst[static_cast<size_t>(board->height - 1 - y)][static_cast<size_t>(x)] == 'X')
                    board->slotDefs.push_back({id++, x, y});
        board->Initialize(play::templates::SLOT);
        return board;
    }

    // The world centre of board cell (col, row).
    static engine::Vec2 CellCentre(const play::Board& board, int col, int row) {
        return {0.8f * static_cast<float>(col) - 0.4f * static_cast<float>(board.width - 1),
                0.8f * static_cast<float>(row) - 0.4f * static_cast<float>(board.height - 1)};
    }

    // A cell centre of the piece that no other piece covers (pieces on the
    // table may lie over each other or reach over the board), so a press there
    // picks this piece; its first cell when every cell is covered.
    static engine::Vec2 Grip(const play::BlockPiece& piece) {
        const play::PieceCells cells = piece.Cells();
        for (int i = 0; i < cells.count; ++i) {
            std::array<engine::Collider2D*, 64> hits{};
            const engine::Vec2 at = cells.world[static_cast<size_t>(i)];
            if (engine::Physics2D::OverlapPoint(at, hits) == 1) return at;
        }
        return cells.world[0];
    }

    // The world point that takes the piece's lowest-left cell onto its hint's.
    engine::Vec2 HomeShift(const play::BlockPiece& piece) const {
        const play::PieceCells cells = piece.Cells();
        const auto& target = Table().Hints[static_cast<size_t>(piece.solutionIndex)]->GetGridPositions();
        auto lowest = [](const auto& list, int n) {
            int best = 0;
            for (int i = 1; i < n; ++i)
                if (list[i].y < list[best].y || (list[i].y == list[best].y && list[i].x < list[best].x)) best = i;
            return best;
        };
        const int mine = lowest(cells.points, cells.count), theirs = lowest(target, static_cast<int>(target.size()));
        const auto cell = target[static_cast<size_t>(theirs)];
        return CellCentre(*Table().GetBoard(), cell.x, cell.y) - cells.world[static_cast<size_t>(mine)];
    }

    // Starts the real scene at a board and mode, and runs it until the pieces
    // lie on the table and play runs (or the level cannot start).
    play::BlockGame* StartLevel(int boardIndex, core::LevelMode mode, int maxFrames = 400) {
        // The run's one Level, as the home screen would have set it.
        level = ui::Level::Instance();
        if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
        level->SetBoardIndex(boardIndex);
        level->SetMode(mode);
        engine::Scenes::Load(play::BLOCK_GAME_SCENE);
        eng->RunFrame();
        eng->UpdateUntil(maxFrames, [this] {
            game = Game();
            return game && (game->GetGameState() != core::GameState::Preparing || !game->StartError().empty());
        });
        return game;
    }

    static play::BlockGame* Game() { return play::BlockGame::Current(); }
    play::BlockTable& Table() const { return *game->table; }
    std::vector<play::BlockPiece*>& Pieces() const { return game->table->Blocks; }

    // The touch path at world points, one frame per step.
    void PressAt(engine::Vec2 world) {
        fake->PressAtWorld(0, world);
        eng->RunFrame();
    }
    void MoveTo(engine::Vec2 world) {
        fake->MoveAtWorld(0, world);
        eng->RunFrame();
    }
    void Release() {
        fake->Release(0);
        eng->RunFrame();
    }
    // A drag long enough not to be a tap, in steps.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 15) {
        PressAt(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release();
    }

    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;
    ui::Level* level = nullptr;
    play::BlockGame* game = nullptr;
};
