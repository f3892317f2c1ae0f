#pragma once
// A saved picture's level records its stars and best score per mode in the
// pictures' own file; nothing is unlocked and no leaderboard takes a score.
#include <filesystem>
#include <memory>

#include "menus/PictureProgress.h"
#include "play/LevelServices.h"

namespace menus {

class PictureLevelProgress final : public play::LevelProgress {
public:
    explicit PictureLevelProgress(std::filesystem::path dataDir) : dataDir(std::move(dataDir)) {}

    void UnlockNextLevel(core::LevelMode) override {}
    int BestScore(int boardIndex, core::LevelMode mode) override;
    int Stars(int boardIndex, core::LevelMode mode) override;
    void SetRecord(int boardIndex, core::LevelMode mode, int bestScore, int stars) override;
    void SaveGameData() override {}  // every record is written when it is set
    void SubmitScoreToLeaderboard(core::LevelMode) override {}

private:
    // The picture being played, from the current level.
    static std::string Current();

    std::filesystem::path dataDir;
};

}  // namespace menus
