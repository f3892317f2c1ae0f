#pragma once
// "My pictures" as the rest of the game sees it: its two scenes, where the
// pictures live, and starting a saved picture as the current level.
#include <filesystem>
#include <string>

#include "core/LevelMode.h"

namespace menus::MyPictures {

inline constexpr const char* SCENE = "MyPictures";  // the list and the big "+"
inline constexpr const char* PAINTER_SCENE = "Painter";

// Registers both scenes and where a picture level's stars are kept. dataDir
// is the run's data folder; the pictures are in its "pictures" folder.
void Register(const std::filesystem::path& dataDir);
const std::filesystem::path& DataDir();

// The picture the painter opens next: empty for a new one.
void SetEditing(const std::string& name);
const std::string& Editing();

// The picture whose card the list opens when it next shows (a picture just
// saved, so it can be played at once); taken once.
void ShowCardOf(const std::string& name);
std::string TakeCardToShow();

// Makes the saved picture the current level in the mode; false, with why,
// when it cannot be read.
bool PlayPicture(const std::string& name, core::LevelMode mode, std::string& why);
// Back to the 48 boards (leaving "My pictures" for home).
void PlayBoards();

}  // namespace menus::MyPictures
