#pragma once
// Renaming or deleting a saved picture touches two files: the picture's own
// and the stars' file. Each change is written down first (a small journal in
// the data folder, synced), then done in steps that can be done again, then
// the note is removed; a start after a kill finishes whatever note it finds,
// so the stars always go with their picture, or with it. The start also
// clears the half-written ".new" files a kill leaves behind.
#include <filesystem>
#include <string>

#include "menus/PictureFolder.h"

namespace menus::PictureChanges {

inline constexpr const char* JOURNAL = "pictures_change.json";

PictureFolder::Result Rename(const std::filesystem::path& dataDir, const std::string& from, const std::string& to);
PictureFolder::Result Delete(const std::filesystem::path& dataDir, const std::string& name);
// At start: finishes a change a kill interrupted and removes ".new" leftovers.
void Recover(const std::filesystem::path& dataDir);
// Tests: called between the steps of a change with its name, to stop there.
void SetStepHookForTests(void (*hook)(const char*));

}  // namespace menus::PictureChanges
