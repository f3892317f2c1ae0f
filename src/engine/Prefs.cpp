#include "engine/Prefs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/DataNotices.h"
#include "engine/DurableFile.h"
#include "engine/EngineState.h"

namespace engine {

namespace {

// The file is a flat JSON object of 32-bit integers; anything else counts as corrupt.
bool ParsePrefs(const std::string& text, std::map<std::string, int>& out) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return false;  // also what the parser answers to bad JSON
    std::map<std::string, int> values;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_number_integer()) return false;
        // Checked wide before narrowing: 2^32 + 5 is refused, not read as 5.
        if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t{INT32_MAX}
                                       : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
            return false;
        values[key] = static_cast<int>(value.get<int64_t>());
    }
    out = std::move(values);
    return true;
}

}  // namespace

std::string EngineState::PrefsPath(const Platform& p) {
    // Never "/prefs.json": without a data folder there is no file at all.
    return p.DataDir().empty() ? std::string() : p.DataDir() + "/prefs.json";
}

namespace {

// Keeps a file we cannot read beside it, under a name of its own.
void MoveAside(const std::string& path) {
    const std::filesystem::path aside = DataNotices::FreeAsideName(path, ".broken-");
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        std::fprintf(stderr, "engine: preferences file %s is unreadable and cannot be moved aside: %s\n", path.c_str(),
                     ec.message().c_str());
    else
        DataNotices::KeptAside("the preferences", path, aside);
}

}  // namespace

void EngineState::LoadPrefs() {
    prefs.clear();
    prefsProblem.reset();
    const std::string path = PrefsPath(*platform);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;  // first run: defaults
    std::string text;
    bool read = false;
    if (std::filesystem::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        read = static_cast<bool>(in) || in.eof();
    }
    // Parsed into a map of its own, so a file that breaks off halfway leaves prefs empty. An empty
    // file fails to parse too and is moved aside.
    std::map<std::string, int> values;
    if (read && Prefs::Parse(text, values))
        prefs = std::move(values);
    else
        MoveAside(path);
}

bool EngineState::SavePrefs() {
    const std::string path = PrefsPath(*platform);
    if (path.empty()) {
        prefsProblem = "no folder for saved games could be found";
        return false;
    }
    std::string why;
    if (!DurableFile::Write(path, Prefs::Format(prefs), &why)) {
        const bool told = prefsProblem.has_value();
        prefsProblem = "the preferences file " + why;
        if (!told) std::fprintf(stderr, "engine: %s\n", prefsProblem->c_str());
        return false;
    }
    prefsProblem.reset();
    return true;
}

namespace Prefs {
int GetInt(const std::string& key, int defaultValue) {
    if (auto o = State().prefOverrides.find(key); o != State().prefOverrides.end()) return o->second;
    auto& p = State().prefs;
    auto it = p.find(key);
    return it == p.end() ? defaultValue : it->second;
}
void SetInt(const std::string& key, int value) {
    State().prefOverrides.erase(key);  // a change made in the game holds from now on
    State().prefs[key] = value;
}
void Override(const std::string& key, int value) { State().prefOverrides[key] = value; }
bool HasKey(const std::string& key) { return State().prefs.count(key) > 0 || State().prefOverrides.count(key) > 0; }
void DeleteKey(const std::string& key) {
    State().prefOverrides.erase(key);
    State().prefs.erase(key);
}
bool Save() { return State().SavePrefs(); }
std::optional<std::string> SaveProblem() { return State().prefsProblem; }
bool Parse(const std::string& text, std::map<std::string, int>& out) { return ParsePrefs(text, out); }
std::string Format(const std::map<std::string, int>& values) {
    // One key a line, in order, so the file reads (and diffs) as before.
    std::string text = "{";
    bool first = true;
    for (const auto& [k, v] : values) {
        text += (first ? "\n  " : ",\n  ") + nlohmann::json(k).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                ": " + std::to_string(v);
        first = false;
    }
    return text + "\n}\n";
}
}  // namespace Prefs

}  // namespace engine
