#include "menus/PictureLevelProgress.h"

#include "ui/Level.h"

namespace menus {

std::string PictureLevelProgress::Current() {
    const ui::Level* level = ui::Level::Instance();
    return level && level->Picture() ? level->Picture()->name : std::string();
}

// Read anew each time: the file may have changed since (a rename, a delete).
int PictureLevelProgress::BestScore(int, core::LevelMode mode) { return PictureProgress(dataDir).Get(Current(), mode).best; }

int PictureLevelProgress::Stars(int, core::LevelMode mode) { return PictureProgress(dataDir).Get(Current(), mode).stars; }

void PictureLevelProgress::SetRecord(int, core::LevelMode mode, int bestScore, int stars) {
    const std::string name = Current();
    if (!name.empty()) PictureProgress(dataDir).Keep(name, mode, bestScore, stars);
}

}  // namespace menus
