#pragma once
// The level being played: which mode and which board. One instance for the
// whole run, kept across scene loads; nothing stores it, so every run starts at
// board 0 in Normal mode until the home screen sets the mode.
#include <functional>
#include <string>

#include "core/LevelMode.h"
#include "core/Singleton.h"

namespace ui {

class Button;
class ScreenTransition;

class Level : public core::Singleton<Level> {
public:
    static constexpr int LEVEL_COUNT = 48;  // boards in each mode, 0 to 47
    static constexpr int POCET_MODOV = 4;   // number of modes

    Level() { isPersistant = true; }

    int BoardIndex() const { return boardIndex; }
    void SetBoardIndex(int index) { boardIndex = index; }
    core::LevelMode Mode() const { return levelMode; }
    void SetMode(core::LevelMode mode) { levelMode = mode; }

    // "Board_7": names the board's resource, its stored solution and its colour.
    std::string BoardName() const;
    bool IsRotatable() const { return core::IsRotatable(levelMode); }
    bool IsTimed() const { return core::IsTimed(levelMode); }

    void InitLevel(int index) { boardIndex = index; }
    // The boards form a ring: after the last comes the first.
    int GetNextBoardIx() const;
    void SetUpNextLevel() { boardIndex = GetNextBoardIx(); }

    // The scene changes that leave a board: the pressed button squeezes, the
    // curtain closes, then the scene loads. They check nothing themselves:
    // the screens that call them ignore presses while a dialog shows.
    // The next board of the same mode; the index moves as the press starts.
    void LoadNextLevel(Button* nextGameButton, ScreenTransition* screen);
    // The same board and mode again, with newly made pieces.
    void ShuffleLevel(Button* shuffleButton, ScreenTransition* screen);
    // Back to the board selection.
    void SelectLevel(Button* menuButton, ScreenTransition* screen);

private:
    static void ChangeScene(Button* button, ScreenTransition* screen, const char* sceneName,
                            std::function<void()> atPress);

    int boardIndex = 0;
    core::LevelMode levelMode = core::LevelMode::Normal;
};

}  // namespace ui
