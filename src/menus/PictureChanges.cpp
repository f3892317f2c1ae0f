/*
 * Renames and deletes saved pictures so that a stop halfway can be made good. Rename and Delete
 * check their arguments, write a journal note and then run FinishRename or FinishDelete; Recover
 * reads a leftover note and runs the same function again. Those functions therefore look at what
 * is already on disk instead of assuming a fresh start. Removing the note is the last step, and
 * its absence is what counts as success.
 */
#include "menus/PictureChanges.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "menus/AtomicFile.h"
#include "menus/PictureFile.h"
#include "menus/PictureProgress.h"

namespace menus::PictureChanges {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Tests stop here, between the steps of a change, as a kill would.
void (*stepHook)(const char*) = nullptr;
void Step(const char* what) {
    // Without a hook this does nothing, as in normal play.
    if (stepHook) stepHook(what);
}

fs::path PicturePath(const fs::path& dataDir, const std::string& name) {
    return dataDir / PictureFolder::FOLDER / PictureFile::FileName(name);
}

// Must succeed before any picture or star is touched. Renaming CAT to DOG writes
// {"rename":["CAT","DOG"]}.
bool Note(const fs::path& dataDir, const json& change) {
    return AtomicFile::Write(dataDir / JOURNAL, change.dump() + "\n");
}

void Done(const fs::path& dataDir) {
    std::error_code ec;
    fs::remove(dataDir / JOURNAL, ec);
}

// Every step again from wherever it stopped.
void FinishRename(const fs::path& dataDir, const std::string& from, const std::string& to) {
    std::error_code ec;
    // No old file means an earlier run got as far as removing it, so only the stars' step and the
    // note are left to repeat.
    if (fs::exists(PicturePath(dataDir, from), ec)) {
        // If a run stopped after writing the new file, both files exist here; the copy is skipped
        // and the stars move next.
        if (!fs::exists(PicturePath(dataDir, to), ec)) {
            std::string why;
            std::optional<SavedPicture> picture = PictureFolder(dataDir).Load(from, why);
            if (!picture) return;  // the note stays; nothing is lost
            // Both must change, since the title in the file has to match the file's name for the
            // picture to load again.
            picture->name = to;
            picture->board.picture.title = to;
            if (!AtomicFile::Write(PicturePath(dataDir, to), PictureFile::Write(*picture))) return;
        }
        Step("renamed: new file written");
    }
    // On failure the old file and the note both stay, so Recover can try again. The old picture
    // goes only after its stars have moved.
    if (!PictureProgress(dataDir).Rename(from, to)) return;
    Step("renamed: stars moved");
    fs::remove(PicturePath(dataDir, from), ec);
    Done(dataDir);
}

void FinishDelete(const fs::path& dataDir, const std::string& name) {
    // The stars first: a picture of this name made later starts with none.
    if (!PictureProgress(dataDir).Forget(name)) return;
    Step("deleted: stars forgotten");
    std::error_code ec;
    // Removing a file that is already gone is no error, so a repeated run passes through here to
    // Done.
    fs::remove(PicturePath(dataDir, name), ec);
    Done(dataDir);
}

}  // namespace

// The checks come before the note, so a refused rename leaves the disk unchanged. The old picture
// is loaded before the names are compared: renaming a missing picture to its own name gives
// Missing, not Saved.
PictureFolder::Result Rename(const fs::path& dataDir, const std::string& from, const std::string& to) {
    if (dataDir.empty()) return PictureFolder::Result::CannotWrite;
    PictureFolder folder(dataDir);
    if (!PictureFile::IsValidName(to)) return PictureFolder::Result::BadName;
    std::string why;
    if (!folder.Load(from, why)) return PictureFolder::Result::Missing;
    if (from == to) return PictureFolder::Result::Saved;
    if (folder.Exists(to)) return PictureFolder::Result::NameTaken;
    if (!Note(dataDir, {{"rename", {from, to}}})) return PictureFolder::Result::CannotWrite;
    FinishRename(dataDir, from, to);
    std::error_code ec;
    // A note still there means a step gave up. The caller hears CannotWrite, though the next
    // Recover may yet complete the change.
    return fs::exists(dataDir / JOURNAL, ec) ? PictureFolder::Result::CannotWrite : PictureFolder::Result::Saved;
}

PictureFolder::Result Delete(const fs::path& dataDir, const std::string& name) {
    if (dataDir.empty()) return PictureFolder::Result::Missing;
    // A broken entry with a name no picture can have holds no stars: it simply goes.
    if (!PictureFile::IsValidName(name)) return PictureFolder(dataDir).Delete(name);
    if (!Note(dataDir, {{"delete", name}})) return PictureFolder::Result::CannotWrite;
    FinishDelete(dataDir, name);
    std::error_code ec;
    return fs::exists(dataDir / JOURNAL, ec) ? PictureFolder::Result::CannotWrite : PictureFolder::Result::Saved;
}

void Recover(const fs::path& dataDir) {
    if (dataDir.empty()) return;
    std::error_code ec;
    // A folder that cannot be opened yields no entries and is passed over. The status is that of
    // the entry itself, so a symbolic link ending in ".new" is left alone.
    for (const fs::path& folder : {dataDir, dataDir / PictureFolder::FOLDER})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".new" && entry.symlink_status(ec).type() == fs::file_type::regular)
                fs::remove(entry.path(), ec);
    const std::optional<std::string> text = AtomicFile::Read(dataDir / JOURNAL);
    if (!text) return;
    // Parsing without exceptions: broken text gives a value that is no object, which falls through
    // to the last branch and is removed.
    const json change = json::parse(*text, nullptr, false);
    // Names from the note become file paths, so they must pass the same rule as typed ones.
    const auto isName = [](const json& v) { return v.is_string() && PictureFile::IsValidName(v.get<std::string>()); };
    if (change.is_object() && change.contains("rename") && change["rename"].is_array() &&
        change["rename"].size() == 2 && isName(change["rename"][0]) && isName(change["rename"][1])) {
        FinishRename(dataDir, change["rename"][0].get<std::string>(), change["rename"][1].get<std::string>());
    } else if (change.is_object() && change.contains("delete") && isName(change["delete"])) {
        FinishDelete(dataDir, change["delete"].get<std::string>());
    } else {
        Done(dataDir);  // a note no change of ours wrote: nothing to finish
    }
}

void SetStepHookForTests(void (*hook)(const char*)) { stepHook = hook; }

}  // namespace menus::PictureChanges
