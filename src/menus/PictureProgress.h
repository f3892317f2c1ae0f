#pragma once
// Stars and best scores of the saved pictures, per picture and mode, in their
// own file beside the pictures (pictures_progress.json in the data folder);
// the 48 boards' saved progress never sees them. Read as a whole: a damaged
// file is set aside under a time-stamped name of its own and play goes on from
// nothing; a file that cannot be read is never written over. A failed save is
// told (engine::DataNotices). With no data folder nothing is read or written.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/LevelMode.h"

namespace menus {

class PictureProgress {
public:
    static constexpr const char* FILE_NAME = "pictures_progress.json";

    struct Record {
        int best = 0;
        int stars = 0;
    };

    using Records = std::map<std::string, std::array<Record, 4>>;

    explicit PictureProgress(std::filesystem::path dataDir);
    // The file's text: refused whole when any part is out of shape or range.
    static std::optional<Records> Parse(const std::string& text);
    static std::string Format(const Records& records);

    Record Get(const std::string& picture, core::LevelMode mode) const;
    // Keeps the better of stored and given values; writes the file at once.
    bool Keep(const std::string& picture, core::LevelMode mode, int score, int stars);
    bool Rename(const std::string& from, const std::string& to);
    bool Forget(const std::string& picture);

    bool LoadFailed() const { return loadFailed; }

private:
    bool Save() const;

    std::filesystem::path file;
    Records records;
    bool loadFailed = false;
    std::optional<std::string> unreadable;  // why the file is kept from saves
};

}  // namespace menus
