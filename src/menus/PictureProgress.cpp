/*
 * Keeps the best score and stars of each picture, for four modes, in one JSON file. The
 * constructor loads the whole file into the records map, Get answers from that map, and each
 * change to it is followed by Save, which writes the whole map again. Two objects on the same file
 * do not see each other's later changes.
 */
#include "menus/PictureProgress.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "menus/AtomicFile.h"
#include "menus/PictureFile.h"

namespace menus {

using nlohmann::json;

PictureProgress::PictureProgress(std::filesystem::path dataDir) : file(std::move(dataDir) / FILE_NAME) {
    const auto text = AtomicFile::Read(file);
    if (!text) return;
    // Filled apart from records, so one bad entry rejects the whole file and no half-read data is
    // kept.
    std::map<std::string, std::array<Record, 4>> read;
    const json root = json::parse(*text, nullptr, false);
    bool good = root.is_object();
    for (auto it = good ? root.begin() : root.end(); good && it != root.end(); ++it) {
        const json& modes = it.value();
        good = PictureFile::IsValidName(it.key()) && modes.is_array() && modes.size() == 4;
        std::array<Record, 4> records_{};
        for (std::size_t m = 0; good && m < 4; ++m) {
            const json& r = modes[m];
            // The type and size tests come first because the reads after them depend on them. The
            // score is compared as long long, before it is narrowed to int.
            good = r.is_array() && r.size() == 2 && r[0].is_number_integer() && r[1].is_number_integer() &&
                   r[0].get<long long>() >= 0 && r[0].get<long long>() < 10'000'000 && r[1].get<int>() >= 0 &&
                   r[1].get<int>() <= 5;
            if (good) records_[m] = {r[0].get<int>(), r[1].get<int>()};
        }
        if (good) read[it.key()] = records_;
    }
    if (good) {
        records = std::move(read);
        return;
    }
    // Kept for a person to look at; the next save starts a clean file.
    loadFailed = true;
    std::error_code ec;
    std::filesystem::rename(file, file.string() + ".bad", ec);
}

// Looks up with find, so asking about an unknown picture gives zeros and adds no entry.
PictureProgress::Record PictureProgress::Get(const std::string& picture, core::LevelMode mode) const {
    const auto it = records.find(picture);
    return it == records.end() ? Record{} : it->second[static_cast<std::size_t>(mode)];
}

bool PictureProgress::Keep(const std::string& picture, core::LevelMode mode, int score, int stars) {
    Record& r = records[picture][static_cast<std::size_t>(mode)];
    // Score and stars rise separately and never fall: 500 with 3 stars, then 300 with 4, leaves
    // 500 with 4.
    r.best = std::max(r.best, std::max(0, score));
    r.stars = std::max(r.stars, std::clamp(stars, 0, 5));
    return Save();
}

bool PictureProgress::Rename(const std::string& from, const std::string& to) {
    const auto it = records.find(from);
    // A picture never played has nothing to move, which counts as success and writes nothing.
    if (it == records.end()) return true;
    records[to] = it->second;
    records.erase(from);
    return Save();
}

// True without a write when there was no record; otherwise the result is that of Save.
bool PictureProgress::Forget(const std::string& picture) { return records.erase(picture) == 0 || Save(); }

bool PictureProgress::Save() const {
    // Starts as an object so that an empty map is written as {}, which the constructor accepts; a
    // null would be refused.
    json root = json::object();
    for (const auto& [name, modes] : records) {
        json list = json::array();
        for (const Record& r : modes) list.push_back({r.best, r.stars});
        root[name] = list;
    }
    return AtomicFile::Write(file, root.dump(1) + "\n");
}

}  // namespace menus
