// tessera_snapshots: offscreen pictures of the board pictures for the docs.
//   tessera_snapshots sheet OUT.png           every board's picture with its title
//   tessera_snapshots look BOARD OUT.png      a character watching a dragged piece
//   tessera_snapshots balloons BOARD OUT.png  balloons over the completed board
//   tessera_snapshots hints BOARD OUT.png     every hint of the level revealed side by side
// The level runs the real game scene; the piece is moved as a finger would.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "character/BoardPicture.h"
#include "character/PictureArt.h"
#include "core/FrameDispatcher.h"
#include "effects/SkyScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "generation/BoardTemplate.h"
#include "play/BlockGame.h"
#include "play/BlockHint.h"
#include "play/BlockGameScene.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/GameUI.h"
#include "harness/LevelLauncher.h"
#include "ui/Level.h"

namespace {

// The sheet has 8 times 6 cells, one for each board index from 0 to 47.
constexpr int COLUMNS = 8;
constexpr int ROWS = 6;

// Builds the sheet as a scene, run through Scenes::Load. The pictures are sprites in world units,
// while the titles are texts on a canvas with units of its own, so each title's position has to be
// converted.
void BuildSheet() {
    engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->background = {0.93f, 0.96f, 1, 1};
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    const engine::Vec2 view = camera->HalfExtents() * 2;
    const engine::Vec2 box{view.x / COLUMNS, view.y / ROWS};
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const auto loaded = tessera::generation::LoadBoardTemplate(std::string(TESSERA_ASSETS_DIR) + "/boards/" +
                                                                   tessera::generation::BoardName(i) + ".json");
        if (!loaded.board) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            // The board's cell stays empty and the others keep their positions, since a cell
            // follows from the index alone.
            continue;
        }
        const auto& board = *loaded.board;
        const int col = i % COLUMNS, row = i / COLUMNS;
        // Rows count downwards while y points up, hence the minus. Board 10 is in column 2 and row
        // 1, so its centre is 2.5 cells from the left and 1.5 from the top, raised by 0.12 to
        // leave room for the title.
        const engine::Vec2 centre{-view.x / 2 + box.x * (static_cast<float>(col) + 0.5f),
                                  view.y / 2 - box.y * (static_cast<float>(row) + 0.5f) + 0.12f};
        const engine::Vec2 size = character::art::PictureSize(board);
        // The smaller of the two ratios makes the picture fit both ways without distortion. More
        // is held back in height than in width because the title stands below.
        const float fit = std::min((box.x - 0.2f) / size.x, (box.y - 0.45f) / size.y);
        auto* object = engine::GameObject::Create("Picture_" + std::to_string(i));
        object->GetTransform().SetPosition({centre.x, centre.y, 0});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->image = {"", character::art::PictureSvg(board, character::BoardPicture::ColorFromName(board.picture.color))};
        sprite->size = size * fit;
        engine::GameObject* label = engine::GameObject::Create("Title", canvas);
        auto* rect = label->AddComponent<engine::RectTransform>();
        const float unit = engine::Canvas::REFERENCE_HEIGHT / view.y;  // canvas units per world unit
        rect->anchoredPosition = {centre.x * unit, (centre.y - box.y / 2 + 0.05f) * unit};
        rect->sizeDelta = {box.x * unit, 20};
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(std::to_string(i) + " " + board.picture.title);
        text->fontSize = 14;
        text->bold = true;
        text->color = {0.17f, 0.23f, 0.4f, 1};
    }
}

int Usage() {
    std::fprintf(stderr, "usage: tessera_snapshots sheet OUT.png | look BOARD OUT.png | balloons BOARD OUT.png | hints BOARD OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string what = argv[1];
    const bool level = what == "look" || what == "balloons" || what == "hints";
    if (!level && what != "sheet") return Usage();
    if (level && argc < 4) return Usage();
    const std::string out = argv[level ? 3 : 2];
    const int boardIndex = level ? std::atoi(argv[2]) : 0;

    // Its own data folder, gone again after the engine that writes to it.
    struct DataFolder {
        std::string path = "/tmp/tessera-snapshots-" + std::to_string(::getpid());
        DataFolder() { std::filesystem::create_directories(path); }
        ~DataFolder() { std::filesystem::remove_all(path); }
    } data;
    engine::sdl::SdlOptions options;
    options.offscreen = true;
    options.fixedStep = true;
    options.keepFrames = true;
    options.assetsDir = TESSERA_ASSETS_DIR;
    options.dataDir = data.path;
    if (!level) options.width = 1920, options.height = 1080;
    harness::LevelLauncher launcher({core::LevelMode::Normal, boardIndex, what == "balloons", false});
    engine::Engine engine(std::make_unique<engine::sdl::SdlPlatform>(options));
    engine::Random::Seed(7);
    if (!level) {
        engine::Scenes::Register("Sheet", BuildSheet);
        engine::Scenes::Load("Sheet");
        engine.RunFrames(3);
        return engine.GetPlatform().SaveScreenshot(out) ? 0 : 1;
    }
    engine::Prefs::SetInt("FIRST_TIME_PLAY", 0);
    launcher.Start();
    auto running = [] {
        const play::BlockGame* game = play::BlockGame::Current();
        return game && game->GetGameState() == core::GameState::Running;
    };
    for (int i = 0; i < 600 && !running(); ++i) engine.RunFrame();
    play::BlockGame* game = play::BlockGame::Current();
    if (!game || !running()) return 1;
    if (what == "look") {
        // Pick up the first piece and hold it up and to the right of the board.
        play::BlockPiece* piece = game->table->Blocks.front();
        const engine::Vec3 from = piece->GetTransform().Position();
        piece->OnSelect(0, from);
        for (int i = 0; i < 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            piece->GetTransform().SetPosition({from.x + (4.5f - from.x) * t, from.y + (3.2f - from.y) * t, 0});
            engine.RunFrame();
        }
        // Open eyes for the picture: a blink lasts a fifth of a second.
        for (int i = 0; i < 15; ++i) engine.RunFrame();
        return engine.GetPlatform().SaveScreenshot(out) ? 0 : 1;
    }
    if (what == "hints") {
        // As bought one after another; the pieces stay on the table.
        for (play::BlockHint* hint : game->table->Hints) hint->GetGameObject()->SetActive(true);
        for (int i = 0; i < 30; ++i) engine.RunFrame();
        return engine.GetPlatform().SaveScreenshot(out) ? 0 : 1;
    }
    // Balloons: the level plays itself; once the balloons rise the dialog's canvas is hidden.
    for (int i = 0; i < 60 * 120 && game->GetGameState() != core::GameState::Finished; ++i) engine.RunFrame();
    for (int i = 0; i < 60 * 3 + 10; ++i) engine.RunFrame();
    if (auto* screen = dynamic_cast<play::GameUI*>(game->gameUI)) {
        engine::GameObject* canvas = screen->GetGameObject();
        while (canvas->Parent()) canvas = canvas->Parent();
        canvas->SetActive(false);
    }
    for (int i = 0; i < 60 * 3; ++i) engine.RunFrame();
    return engine.GetPlatform().SaveScreenshot(out) ? 0 : 1;
}
