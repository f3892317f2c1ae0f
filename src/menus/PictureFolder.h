#pragma once
// The child's saved pictures: one file each in the "pictures" folder of the
// data folder, at most 24. Every write goes to a new file that then replaces
// the old in one rename, so a crash leaves the old picture or the new one. A
// file the checker refuses is listed as broken, with its reason, and never
// written over.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "menus/PictureFile.h"

namespace menus {

class PictureFolder {
public:
    static constexpr int MAX_PICTURES = 24;
    static constexpr const char* FOLDER = "pictures";
    // A picture of 15 x 12 cells and its tilings is a few kilobytes; bigger is not one of ours.
    static constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

    struct Entry {
        std::string name;
        std::optional<SavedPicture> picture;  // none: broken
        std::string error;                    // why it is broken
        bool Broken() const { return !picture; }
    };

    enum class Result { Saved, Full, NameTaken, BadName, CannotWrite, Missing };

    explicit PictureFolder(std::filesystem::path dataDir);

    // Every picture file, by name; damaged ones (a stray name, a link, a pipe,
    // a file too big) as broken entries, each of which Delete removes.
    std::vector<Entry> List() const;
    std::optional<SavedPicture> Load(const std::string& name, std::string& why) const;
    // The places taken: files with picture names only.
    int Count() const;
    bool IsFull() const { return Count() >= MAX_PICTURES; }
    bool Exists(const std::string& name) const;

    // A new picture (refused when full or when its name is taken) or a
    // repainted one under its own name (never over a broken file).
    Result SaveNew(const SavedPicture& picture);
    Result Replace(const SavedPicture& picture);
    Result Rename(const std::string& from, const std::string& to);
    Result Delete(const std::string& name);
    // The list's order: by name, with numbers by their value.
    static bool NameOrder(const std::string& a, const std::string& b);
    // "PICTURE 1", "PICTURE 2", ...: the first name no file has.
    std::string FreeName() const;

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path PathOf(const std::string& name) const { return folder / PictureFile::FileName(name); }

    std::filesystem::path folder;
};

}  // namespace menus
