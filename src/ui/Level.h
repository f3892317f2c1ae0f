#pragma once
// The level being played: which mode and which board. One instance for the
// whole run, kept across scene loads; nothing stores it, so every run starts at
// board 0 in Normal mode until the home screen sets the mode.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LevelMode.h"
#include "core/Singleton.h"
#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace ui {

class Button;
class ScreenTransition;

// A child's saved picture, played as a board in any mode.
struct PictureLevel {
    std::string name;
    tessera::generation::BoardTemplate board;
    std::vector<tessera::generation::StoredSolution> solutions;
};

class Level : public core::Singleton<Level> {
public:
    static constexpr int LEVEL_COUNT = 48;  // boards in each mode, 0 to 47
    static constexpr int MODE_COUNT = 4;   // number of modes
    static constexpr const char* MY_PICTURES_SCENE = "MyPictures";

    Level() { isPersistant = true; }

    int BoardIndex() const { return boardIndex; }
    void SetBoardIndex(int index) { boardIndex = index; }
    core::LevelMode Mode() const { return levelMode; }
    void SetMode(core::LevelMode mode) { levelMode = mode; }

    // "Board_7": names the board's resource, its stored solution and its colour.
    // A picture's is "Picture_" and its name.
    std::string BoardName() const;

    // The saved picture to play instead of the boards; none (the default)
    // plays the board of BoardIndex. The picture levels leave to "My pictures".
    void PlayPicture(std::shared_ptr<const PictureLevel> level) { picture = std::move(level); }
    const PictureLevel* Picture() const { return picture.get(); }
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
    std::shared_ptr<const PictureLevel> picture;
    core::LevelMode levelMode = core::LevelMode::Normal;
};

}  // namespace ui
