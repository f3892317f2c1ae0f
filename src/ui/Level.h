#pragma once
// The level being played: which mode and which board. One instance for the
// whole run, kept across scene loads; nothing stores it, so every run starts at
// board 0 in Normal mode until the home screen sets the mode.
#include <string>

#include "core/LevelMode.h"
#include "core/Singleton.h"

namespace ui {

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

private:
    int boardIndex = 0;
    core::LevelMode levelMode = core::LevelMode::Normal;
};

}  // namespace ui
