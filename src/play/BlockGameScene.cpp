/*
 * Builds a playable level in code: a clue pool, then a game object with the table, piece
 * generator, touch input and keys below it, wired together by plain pointers. Registration stores
 * a builder under the scene's name, and the menus' choice is asked for when that builder runs, not
 * when it is registered. The game points at the table, generator and input, while the table and
 * the input point back at it, so the screen, the celebrations and the built event come after this
 * wiring.
 */
#include "play/BlockGameScene.h"

#include "effects/SkyScene.h"
#include "engine/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "play/BlockCluePooler.h"
#include "play/BlockGame.h"
#include "play/BlockPiecesGenerator.h"
#include "play/BlockTable.h"
#include "play/CelebrationLink.h"
#include "play/GameProgressLink.h"
#include "play/GameUIBuilder.h"
#include "play/InputController.h"
#include "play/PieceKeys.h"
#include "play/LevelDescription.h"
#include "play/PlayTemplates.h"
#include "play/SceneStart.h"
#include "ui/DialogTemplates.h"
#include "ui/Level.h"

namespace play {

namespace {
LevelProgress* pictureProgress = nullptr;
}  // namespace

// The build copies this pointer into the game, so a later change reaches the next build but not a
// scene already standing. The pointer is borrowed and must outlive the games that received it.
void SetPictureProgress(LevelProgress* progress) { pictureProgress = progress; }

void RegisterBlockGameScene(ChosenLevel chosen) {
    templates::Register();
    ui::RegisterDialogTemplates();
    RegisterGameUITemplates();
    engine::Scenes::Register(BLOCK_GAME_SCENE, [chosen] { BuildBlockGameScene(chosen); });
}

void BuildBlockGameScene(ChosenLevel chosen) {
    // The in-game screen lives on this canvas; the touch input asks it first.
    engine::GameObject* canvas = StartScene();
    // The one reading of the menus' choice: everything below is given the description.
    ui::Level* level = chosen ? chosen() : nullptr;

    auto* pool = engine::GameObject::Create("BlockCluePooler")->AddComponent<BlockCluePooler>();
    pool->poolArray = templates::ClueTemplates();

    engine::GameObject* gameObject = engine::GameObject::Create("BlockGame");
    auto* game = gameObject->AddComponent<BlockGame>();
    auto* table = engine::GameObject::Create("Table", gameObject)->AddComponent<BlockTable>();
    table->slotTemplate = templates::SLOT;
    table->boardTemplate = templates::BOARD;
    table->game = game;
    auto* generator = engine::GameObject::Create("PiecesGenerator", gameObject)->AddComponent<BlockPiecesGenerator>();
    generator->table = table;
    generator->pieceTemplates = templates::PieceTemplates();
    generator->hintTemplates = templates::HintTemplates();
    auto* input = engine::GameObject::Create("InputController", gameObject)->AddComponent<InputController>();
    input->game = game;
    auto* keys = engine::GameObject::Create("PieceKeys", gameObject)->AddComponent<PieceKeys>();
    keys->game = game;

    // The description has to be set before the choice of progress store further down, which asks
    // Level().isPicture. The level may be null here when there is no choice function or it returns
    // nothing.
    game->SetLevel(LevelDescription::Of(level));
    game->levelFlow = level;
    game->table = table;
    game->piecesGenerator = generator;
    game->inputController = input;
    game->applauseAudio = {"sounds/applause.wav", 0.8f};
    game->victoryAudio = {{"sounds/victory_1.wav", 1}, {"sounds/victory_2.wav", 1}};
    game->wrongAudio = {"sounds/refusal.wav", 1};
    // A finished board is recorded in the run's GameDataManager (none yet: nothing is kept).
    if (game->Level().isPicture)
        game->progress = pictureProgress;
    else
        game->progress = &GameProgressLink::Instance();
    AddGameUI(canvas, game);
    AddCelebrations(game);

    // Raised last, so listeners receive a game whose links, screen and celebrations are in place.
    OnBlockGameBuilt.Invoke(game, keys);
}

}  // namespace play
