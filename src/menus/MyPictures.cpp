/*
 * Holds what must outlast a change of scene: the data folder, the name the painter opens and the
 * name whose card the list shows. One scene leaves a name here and the next one picks it up.
 * Register comes first, because PlayPicture looks for pictures in the folder it stores.
 */
#include "menus/MyPictures.h"

#include <memory>
#include <utility>

#include "engine/Scenes.h"
#include "menus/MyPicturesUI.h"
#include "menus/PainterUI.h"
#include "menus/PictureChanges.h"
#include "menus/PictureFolder.h"
#include "menus/PictureLevelProgress.h"
#include "play/BlockGameScene.h"
#include "ui/Level.h"

namespace menus::MyPictures {

namespace {

std::filesystem::path dataDir;
std::string editing;
std::string cardToShow;
std::unique_ptr<PictureLevelProgress> progress;

}  // namespace

void Register(const std::filesystem::path& folder) {
    dataDir = folder;
    PictureChanges::Recover(folder);  // a rename or delete a kill cut short, and half-written files
    progress = std::make_unique<PictureLevelProgress>(folder);
    // Play gets a bare pointer; the namespace's unique_ptr keeps the object alive behind it.
    play::SetPictureProgress(progress.get());
    engine::Scenes::Register(SCENE, BuildMyPicturesScene);
    engine::Scenes::Register(PAINTER_SCENE, BuildPainterScene);
}

const std::filesystem::path& DataDir() { return dataDir; }

void SetEditing(const std::string& name) { editing = name; }

const std::string& Editing() { return editing; }

void ShowCardOf(const std::string& name) { cardToShow = name; }

// The exchange leaves the name empty, so a later visit opens no card.
std::string TakeCardToShow() { return std::exchange(cardToShow, std::string()); }

bool PlayPicture(const std::string& name, core::LevelMode mode, std::string& why) {
    ui::Level* level = ui::Level::Instance();
    if (!level) {
        why = "no level to start";
        return false;
    }
    // Loaded before the level is touched: a failed read leaves its mode and board as they were.
    std::optional<SavedPicture> picture = PictureFolder(dataDir).Load(name, why);
    if (!picture) return false;
    level->SetMode(mode);
    level->PlayPicture(std::make_shared<ui::PictureLevel>(
        ui::PictureLevel{picture->name, std::move(picture->board), std::move(picture->solutions)}));
    return true;
}

void PlayBoards() {
    if (ui::Level* level = ui::Level::Instance()) level->PlayPicture(nullptr);
}

}  // namespace menus::MyPictures
