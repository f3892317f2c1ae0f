/*
 * Loads the records of all pictures into a map when constructed and writes the whole map back
 * after a change. The constructor settles what later saves may do: an absent file or one moved
 * aside leaves an empty map that can be saved, while a file that can be neither read nor moved
 * sets unreadable, and Save then refuses. Keep, Rename and Forget change the map first, so after a
 * failed save the new values live on in this object only.
 */
#include "menus/PictureProgress.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/DataNotices.h"
#include "menus/AtomicFile.h"
#include "menus/PictureFile.h"

namespace menus {

using nlohmann::json;

namespace {

// Checked wide before narrowing: 2^32 + 5 stars is refused, not read as 5.
bool InRange(const json& v, long long lo, long long hi) {
    if (!v.is_number_integer()) return false;
    // Compared as unsigned, since a value above the signed range would turn negative as long long
    // and pass the upper bound. The parser stores negative numbers as signed, so -1 goes on to the
    // check below.
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(hi) && lo <= 0;
    const long long n = v.get<long long>();
    return n >= lo && n <= hi;
}

}  // namespace

PictureProgress::PictureProgress(std::filesystem::path dataDir) {
    if (dataDir.empty()) return;  // no data folder: nothing read, nothing written
    file = std::move(dataDir) / FILE_NAME;
    AtomicFile::Reading reading = AtomicFile::ReadLimited(file);
    if (reading.state == AtomicFile::Reading::State::Absent) return;
    if (reading.state == AtomicFile::Reading::State::Unreadable) {
        // Perhaps good stars the player may not read now: never written over.
        unreadable = "\"" + file.string() + "\" cannot be read (" + reading.why + ")";
        loadFailed = true;
        return;
    }
    if (std::optional<Records> read = Parse(reading.text)) {
        records = std::move(*read);
        return;
    }
    // Kept for a person to look at, under a name of its own; the next save starts a clean file.
    loadFailed = true;
    const std::filesystem::path aside = engine::DataNotices::FreeAsideName(file, ".broken-");
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (!ec) {
        engine::DataNotices::KeptAside("the stars of My pictures", file, aside);
    } else {
        // The damaged file still has its own name, so setting unreadable keeps Save from replacing
        // it.
        unreadable = "\"" + file.string() + "\" cannot be read and cannot be moved aside (" + ec.message() + ")";
    }
}

std::optional<PictureProgress::Records> PictureProgress::Parse(const std::string& text) {
    Records read;
    // With exceptions off, bad JSON gives a discarded value, which is no object and is refused by
    // the next line. An empty object is valid and gives no records.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const json& modes = it.value();
        if (!PictureFile::IsValidName(it.key()) || !modes.is_array() || modes.size() != 4) return std::nullopt;
        std::array<Record, 4> perMode{};
        for (std::size_t m = 0; m < 4; ++m) {
            const json& r = modes[m];
            if (!r.is_array() || r.size() != 2 || !InRange(r[0], 0, 9'999'999) || !InRange(r[1], 0, 5))
                return std::nullopt;
            perMode[m] = {r[0].get<int>(), r[1].get<int>()};
        }
        read[it.key()] = perMode;
    }
    return read;
}

std::string PictureProgress::Format(const Records& records) {
    json root = json::object();
    for (const auto& [name, modes] : records) {
        json list = json::array();
        // The braces make a two-element array in the order Parse reads: best 1200 with 3 stars
        // becomes [1200, 3].
        for (const Record& r : modes) list.push_back({r.best, r.stars});
        root[name] = list;
    }
    return root.dump(1) + "\n";
}

PictureProgress::Record PictureProgress::Get(const std::string& picture, core::LevelMode mode) const {
    const auto it = records.find(picture);
    return it == records.end() ? Record{} : it->second[static_cast<std::size_t>(mode)];
}

// Score and stars are raised separately: 900 with 2 stars stored and 700 with 3 given leaves 900
// with 3. A picture not yet known starts from zeros, and stars are clamped to the range Parse
// accepts.
bool PictureProgress::Keep(const std::string& picture, core::LevelMode mode, int score, int stars) {
    Record& r = records[picture][static_cast<std::size_t>(mode)];
    r.best = std::max(r.best, std::max(0, score));
    r.stars = std::max(r.stars, std::clamp(stars, 0, 5));
    return Save();
}

bool PictureProgress::Rename(const std::string& from, const std::string& to) {
    const auto it = records.find(from);
    if (it == records.end()) return true;
    // Records already under the new name are replaced, not merged. Inserting into a std::map
    // leaves the iterator valid.
    records[to] = it->second;
    records.erase(from);
    return Save();
}

// With nothing to erase the answer is true and the file is not touched.
bool PictureProgress::Forget(const std::string& picture) { return records.erase(picture) == 0 || Save(); }

bool PictureProgress::Save() const {
    if (file.empty()) return false;  // no data folder: already told as such
    if (unreadable) {
        engine::DataNotices::SaveFailed("the stars of My pictures: " + *unreadable + ", so it is not written over");
        return false;
    }
    if (AtomicFile::Write(file, Format(records))) return true;
    engine::DataNotices::SaveFailed("the stars of My pictures: \"" + file.string() + "\" cannot be written");
    return false;
}

}  // namespace menus
