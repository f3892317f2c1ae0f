/*
 * Stores pictures as .json files in one folder and answers for them by name. The object holds the
 * folder path alone and asks the disk again on each call, so files changed from outside are seen.
 * Saving checks the name and what is on disk, then hands PictureFile's text to AtomicFile. Replace
 * and Rename go through Load first, so a file the reader refuses is neither written over nor
 * renamed. An empty folder path means no store: List is empty and nothing is written.
 */
#include "menus/PictureFolder.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "menus/AtomicFile.h"

namespace menus {

namespace fs = std::filesystem;

// Each name has its own index because equal numbers may differ in length: after "02" and "2"
// compare equal, i moves by two and j by one. "A 02" and "A 2" are then equivalent, neither before
// the other.
bool PictureFolder::NameOrder(const std::string& a, const std::string& b) {
    // Numbers by their value: "PICTURE 2" before "PICTURE 10".
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool digitB = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (digitA && digitB) {
            std::size_t endA = i, endB = j;
            while (endA < a.size() && std::isdigit(static_cast<unsigned char>(a[endA]))) ++endA;
            while (endB < b.size() && std::isdigit(static_cast<unsigned char>(b[endB]))) ++endB;
            const std::string_view na = std::string_view(a).substr(i, endA - i), nb = std::string_view(b).substr(j, endB - j);
            // Leading zeros are dropped. A run of zeros alone gives npos, which min turns into the
            // run's size, so zero becomes an empty view and comes before other numbers.
            const std::string_view ta = na.substr(std::min(na.find_first_not_of('0'), na.size()));
            const std::string_view tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size()));
            // With the zeros gone the longer run is the larger number, so nothing is converted and
            // nothing can overflow: "2" has one digit, "10" two, and 2 comes first.
            if (ta.size() != tb.size()) return ta.size() < tb.size();
            if (ta != tb) return ta < tb;
            i = endA, j = endB;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i, ++j;
    }
    return a.size() - i < b.size() - j;
}

// Without a data folder there is no pictures folder: never one beside wherever the game started.
PictureFolder::PictureFolder(fs::path dataDir) : folder(dataDir.empty() ? fs::path() : std::move(dataDir) / FOLDER) {}

namespace {

// An entry of the folder by what it is itself: a link is a link, wherever it points.
bool IsPlainFile(const fs::directory_entry& file) {
    std::error_code ec;
    return file.symlink_status(ec).type() == fs::file_type::regular;
}

}  // namespace

std::vector<PictureFolder::Entry> PictureFolder::List() const {
    std::vector<Entry> entries;
    if (folder.empty()) return entries;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields the end iterator, so the loop is skipped
    // and the list is empty.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec)) {
        if (file.path().extension() != ".json") continue;
        Entry entry{file.path().stem().string(), std::nullopt, {}};
        std::error_code kind;
        if (file.symlink_status(kind).type() == fs::file_type::directory) continue;  // not a file of ours at all
        if (!PictureFile::IsValidName(entry.name)) {
            entry.error = entry.name + ": the file name is not a picture name";
        } else {
            entry.picture = Load(entry.name, entry.error);
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return NameOrder(a.name, b.name); });
    return entries;
}

// Returns the picture, or none with the reason in why. Once the file is read, why takes the
// reader's error whatever the outcome, so test the returned value for success.
std::optional<SavedPicture> PictureFolder::Load(const std::string& name, std::string& why) const {
    if (!PictureFile::IsValidName(name)) {
        why = name + ": not a picture name";
        return std::nullopt;
    }
    if (folder.empty()) {
        why = name + ": there is no folder for saved pictures";
        return std::nullopt;
    }
    const AtomicFile::Reading reading = AtomicFile::ReadLimited(PathOf(name), MAX_FILE_BYTES);
    if (reading.state != AtomicFile::Reading::State::Read) {
        why = name + ": the file cannot be read" + (reading.why.empty() ? "" : " (" + reading.why + ")");
        return std::nullopt;
    }
    PictureReadResult read = PictureFile::Read(reading.text, name);
    why = read.error;
    return std::move(read.picture);
}

// Goes by name and file type without reading contents, so a broken file with a valid picture name
// takes a place too.
int PictureFolder::Count() const {
    // Only picture files take a place: stray files never fill the folder.
    int count = 0;
    if (folder.empty()) return count;
    std::error_code ec;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec))
        if (file.path().extension() == ".json" && IsPlainFile(file) &&
            PictureFile::IsValidName(file.path().stem().string()))
            ++count;
    return count;
}

// symlink_status does not follow links, so a link whose target is gone still holds its name.
bool PictureFolder::Exists(const std::string& name) const {
    std::error_code ec;
    return !folder.empty() && PictureFile::IsValidName(name) &&
           fs::exists(fs::symlink_status(PathOf(name), ec));
}

PictureFolder::Result PictureFolder::SaveNew(const SavedPicture& picture) {
    if (!PictureFile::IsValidName(picture.name)) return Result::BadName;
    if (folder.empty()) return Result::CannotWrite;
    // Asked before IsFull: with 24 pictures stored, saving under a used name answers NameTaken,
    // not Full.
    if (Exists(picture.name)) return Result::NameTaken;
    if (IsFull()) return Result::Full;
    return AtomicFile::Write(PathOf(picture.name), PictureFile::Write(picture)) ? Result::Saved : Result::CannotWrite;
}

PictureFolder::Result PictureFolder::Replace(const SavedPicture& picture) {
    if (!PictureFile::IsValidName(picture.name)) return Result::BadName;
    if (!Exists(picture.name)) return Result::Missing;
    std::string why;
    if (!Load(picture.name, why)) return Result::NameTaken;  // a broken file is kept as it is
    return AtomicFile::Write(PathOf(picture.name), PictureFile::Write(picture)) ? Result::Saved : Result::CannotWrite;
}

PictureFolder::Result PictureFolder::Rename(const std::string& from, const std::string& to) {
    if (!PictureFile::IsValidName(to)) return Result::BadName;
    std::string why;
    std::optional<SavedPicture> picture = Load(from, why);
    if (!picture) return Result::Missing;
    // Stands after Load, so an unreadable picture is Missing even under its own name, and before
    // Exists, which would find the picture itself and answer NameTaken.
    if (from == to) return Result::Saved;
    if (Exists(to)) return Result::NameTaken;
    picture->name = to;
    picture->board.picture.title = to;
    // The new file first: a crash between the two leaves both, never neither.
    if (!AtomicFile::Write(PathOf(to), PictureFile::Write(*picture))) return Result::CannotWrite;
    std::error_code ec;
    fs::remove(PathOf(from), ec);
    return Result::Saved;
}

PictureFolder::Result PictureFolder::Delete(const std::string& name) {
    // Any entry the list shows can go, broken ones and odd names included, but
    // only inside the folder: the link itself, never what it points at.
    if (folder.empty()) return Result::Missing;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return Result::BadName;
    const fs::path path = folder / (name + ".json");
    std::error_code ec;
    // fs::remove would also take an empty directory, so directories are turned away first.
    if (fs::symlink_status(path, ec).type() == fs::file_type::directory) return Result::BadName;
    return fs::remove(path, ec) ? Result::Saved : Result::Missing;
}

// Fills gaps: with PICTURE 1 and PICTURE 3 on disk it gives PICTURE 2. With no folder Exists is
// false and the first name is returned.
std::string PictureFolder::FreeName() const {
    for (int i = 1;; ++i) {
        const std::string name = "PICTURE " + std::to_string(i);
        if (!Exists(name)) return name;
    }
}

}  // namespace menus
