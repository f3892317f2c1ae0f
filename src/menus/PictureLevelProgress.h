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

    void OdomkniNasledujucuUroven(core::LevelMode) override {}
    int HighSkore(int boardIndex, core::LevelMode mode) override;
    int Hviezdicky(int boardIndex, core::LevelMode mode) override;
    void SetUroven(int boardIndex, core::LevelMode mode, int highSkore, int hviezdicky) override;
    void SaveGameData() override {}  // every record is written when it is set
    void SubmitScoreToLeaderboard(core::LevelMode) override {}

private:
    // The picture being played, from the current level.
    static std::string Current();

    std::filesystem::path dataDir;
};

}  // namespace menus
