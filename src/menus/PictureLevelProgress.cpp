#include "menus/PictureLevelProgress.h"

#include "ui/Level.h"

namespace menus {

std::string PictureLevelProgress::Current() {
    const ui::Level* level = ui::Level::Instance();
    return level && level->Picture() ? level->Picture()->name : std::string();
}

// Read anew each time: the file may have changed since (a rename, a delete).
int PictureLevelProgress::HighSkore(int, core::LevelMode mode) { return PictureProgress(dataDir).Get(Current(), mode).best; }

int PictureLevelProgress::Hviezdicky(int, core::LevelMode mode) { return PictureProgress(dataDir).Get(Current(), mode).stars; }

void PictureLevelProgress::SetUroven(int, core::LevelMode mode, int highSkore, int hviezdicky) {
    const std::string name = Current();
    if (!name.empty()) PictureProgress(dataDir).Keep(name, mode, highSkore, hviezdicky);
}

}  // namespace menus
