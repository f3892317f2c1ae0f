// The monkey: random touches with several fingers at once on levels of the
// real game scene (presses, drags, releases, taps, all over the screen), while
// the self-playing demo works on the level with finger 0, so levels do get
// finished in the middle of the noise. After every touch no board cell may be
// held by two pieces, and a level may be completed only when every cell is
// covered. A finished (or hopeless) level is replaced by the next board; after
// every third finished one, and whenever the fingers find the way out, they
// touch on over the real home screen or board selection for a while.
//
//   reliability_monkey [TOUCHES] [SEED]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "play/Board.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "harness/Autoplay.h"
#include "harness/DemoPlayer.h"
#include "harness/ScriptedInput.h"
#include "play/Slot.h"
#include "core/AudioManager.h"
#include "core/FrameDispatcher.h"
#include "menus/HomeScreen.h"
#include "menus/MyPictures.h"
#include "menus/SelectBoardScreen.h"
#include "services/GameDataManager.h"
#include "ui/DialogTemplates.h"
#include "ui/Level.h"
#include "ui/SceneFrame.h"

namespace {

constexpr int FINGERS = 3;                // besides the demo's finger 0
constexpr float LEVEL_SECONDS = 180;       // game time before a level the noise keeps from finishing is replaced
constexpr float MENU_SECONDS = 20;         // game time the fingers play on the menus before the next level

}  // namespace

int main(int argc, char** argv) {
    const long touches = argc > 1 ? std::atol(argv[1]) : 3000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1224;
    if (touches <= 0) {
        std::fprintf(stderr, "usage: reliability_monkey [TOUCHES] [SEED]\n");
        return 2;
    }
    auto platform = std::make_unique<engine::HeadlessPlatform>(engine::HeadlessPlatform::Options{});
    engine::HeadlessPlatform* fake = platform.get();
    engine::Engine eng(std::move(platform));
    engine::Random::Seed(seed);
    std::mt19937 random(seed);
    play::RegisterBlockGameScene(ui::Level::Instance);
    // The in-game screen's way out leads to the real home screen and board
    // selection, which the fingers go on touching (a level they start plays on).
    ui::RegisterDialogTemplates();
    const auto menuScene = [](auto build) {
        return [build] {
            engine::GameObject::Create("FrameDispatcher")->AddComponent<core::FrameDispatcher>();
            engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
            build(ui::AddCanvas());
        };
    };
    engine::Scenes::Register(core::Constants::SceneName::MainMenu,
                             menuScene([](engine::GameObject* canvas) { menus::BuildHomeScreen(canvas); }));
    engine::Scenes::Register(core::Constants::SceneName::SelectBoard,
                             menuScene([](engine::GameObject* canvas) { menus::BuildSelectBoardScreen(canvas); }));
    menus::MyPictures::Register({});  // My pictures too, with no data folder: nothing on disk
    {
        engine::BuildScope scope;  // the run's progress, in memory, as the menus expect it
        engine::GameObject::Create("GameDataManager")->AddComponent<tessera::services::GameDataManager>()->isPersistant =
            true;
    }
    engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    ui::Level* level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
    level->isPersistant = true;
    harness::Autoplay autoplay(harness::ScriptedInput::Install()->Sink());
    bool demoGaveUp = false;
    // MONKEY_TRACE=1 tells why each level ended.
    const bool trace = std::getenv("MONKEY_TRACE") != nullptr;
    harness::DemoPlayer::OnGaveUp.Subscribe([&](const std::string& why) {
        demoGaveUp = true;
        if (trace) std::fprintf(stderr, "monkey: the demo gave up: %s\n", why.c_str());
    });
    float levelStart = 0;

    long doubleHeld = 0, earlyCompletions = 0, completions = 0, levels = 0, menuTouches = 0;
    std::map<std::string, long> menusSeen;
    float menusSince = -1;  // game time the fingers came to the menus
    bool justCompleted = false;
    play::BlockGame::OnGameCompleted.Subscribe([&](int, int, int) {
        ++completions;
        justCompleted = true;
        const play::BlockGame* game = play::BlockGame::Current();
        for (const play::Slot* slot : game->table->GetBoard()->Slots())
            if (slot && !slot->Occupied()) {
                ++earlyCompletions;
                break;
            }
    });
    const auto startLevel = [&] {
        level->SetMode(static_cast<core::LevelMode>(levels % 4));
        level->SetBoardIndex(static_cast<int>((levels * 7) % 48));
        ++levels;
        engine::Scenes::Load(play::BLOCK_GAME_SCENE);
        eng.UpdateUntil(600, [] {
            const play::BlockGame* game = play::BlockGame::Current();
            return game && game->GetGameState() == core::GameState::Running;
        });
        levelStart = engine::Time::Now();
        demoGaveUp = false;
    };
    startLevel();

    const engine::Vec2i screen = fake->ScreenSize();
    std::uniform_real_distribution<float> x(0, static_cast<float>(screen.x)), y(0, static_cast<float>(screen.y));
    std::uniform_int_distribution<int> finger(0, FINGERS - 1), action(0, 9), hold(0, 20);
    std::map<int, bool> down;
    for (long t = 0; t < touches; ++t) {
        const int f = 1 + finger(random);
        const int a = action(random);
        if (!down[f] || a == 0) {
            if (down[f]) fake->Release(f);
            fake->Press(f, {x(random), y(random)});
            down[f] = true;
        } else if (a < 4) {
            fake->Move(f, {x(random), y(random)});
        } else {
            fake->Release(f);
            down[f] = false;
        }
        eng.RunFrames(1 + (a >= 8 ? 2 * hold(random) : 0));

        const play::BlockGame* game = play::BlockGame::Current();
        if (game && game->table && game->table->GetBoard()) {
            std::map<const play::Slot*, int> holders;
            for (const play::BlockPiece* piece : game->table->Blocks)
                for (const play::Slot* slot : piece->OccupiedSlots())
                    if (++holders[slot] == 2) ++doubleHeld;
        }
        if (!game && !justCompleted) {
            // On the menus: the fingers touch on until a level starts by their hand, or for a while.
            const std::string& scene = engine::Scenes::ActiveName();
            if (menusSince < 0) {
                menusSince = engine::Time::Now();
                ++menusSeen[scene];
            }
            ++menuTouches;
            if (engine::Time::Now() < menusSince + MENU_SECONDS) continue;
        }
        if (game && menusSince >= 0) {  // a level the fingers started from the menus
            ++levels;
            menusSince = -1;
            levelStart = engine::Time::Now();
        }
        if (justCompleted || demoGaveUp || !game || engine::Time::Now() > levelStart + LEVEL_SECONDS ||
            (game && game->GetGameState() != core::GameState::Running &&
                              game->GetGameState() != core::GameState::Paused &&
                              game->GetGameState() != core::GameState::Preparing)) {
            if (trace)
                std::fprintf(stderr, "monkey: level %ld ends after %.0f s: completed %d, state %d\n", levels,
                             engine::Time::Now() - levelStart, justCompleted,
                             game ? static_cast<int>(game->GetGameState()) : -1);
            // After every third finished level the way out: the real home screen or board selection.
            const bool toMenus = justCompleted && menusSince < 0 && completions % 3 == 0;
            justCompleted = false;
            for (auto& [id, isDown] : down)
                if (isDown) fake->Release(id);
            down.clear();
            eng.RunFrames(2);
            menusSince = -1;
            if (toMenus) {
                engine::Scenes::Load(completions % 2 ? core::Constants::SceneName::MainMenu
                                                     : core::Constants::SceneName::SelectBoard);
                eng.RunFrames(2);
            } else {
                startLevel();
            }
        }
    }
    std::string visits;
    for (const auto& [scene, count] : menusSeen) visits += " " + scene + " " + std::to_string(count);
    std::printf("monkey: %ld touches on %ld levels, %ld completed; cells held twice %ld, completed with a cell "
                "uncovered %ld; %ld touches on the menus (visits:%s)\n",
                touches, levels, completions, doubleHeld, earlyCompletions, menuTouches, visits.c_str());
    return doubleHeld == 0 && earlyCompletions == 0 ? 0 : 1;
}
