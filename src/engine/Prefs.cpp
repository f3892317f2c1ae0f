#include "engine/Prefs.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/EngineState.h"

namespace engine {

namespace {

// The file is a flat JSON object of integers; anything else counts as corrupt.
bool ParsePrefs(const std::string& text, std::map<std::string, int>& out) {
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    auto readString = [&](std::string& s) {
        if (i >= text.size() || text[i] != '"') return false;
        ++i;
        while (i < text.size() && text[i] != '"') {
            if (text[i] == '\\') {
                if (++i >= text.size()) return false;
            }
            s += text[i++];
        }
        if (i >= text.size()) return false;
        ++i;
        return true;
    };
    skip();
    if (i >= text.size() || text[i++] != '{') return false;
    skip();
    if (i < text.size() && text[i] == '}') {
        ++i;
        skip();
        return i == text.size();
    }
    while (true) {
        skip();
        std::string key;
        if (!readString(key)) return false;
        skip();
        if (i >= text.size() || text[i++] != ':') return false;
        skip();
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(text.substr(i, 24), &used);
        } catch (...) {
            return false;
        }
        if (used == 0 || v < INT32_MIN || v > INT32_MAX) return false;
        i += used;
        out[key] = static_cast<int>(v);
        skip();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        if (i < text.size() && text[i] == '}') {
            ++i;
            skip();
            return i == text.size();
        }
        return false;
    }
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string EngineState::PrefsPath(const Platform& p) {
    // Never "/prefs.json": without a data folder there is no file at all.
    return p.DataDir().empty() ? std::string() : p.DataDir() + "/prefs.json";
}

namespace {

// Keeps a file we cannot read beside it, under a name of its own.
void MoveAside(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = path + ".broken-" + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = path + ".broken-" + stamp + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        std::fprintf(stderr, "engine: preferences file %s is unreadable and cannot be moved aside: %s\n", path.c_str(),
                     ec.message().c_str());
    else
        std::fprintf(stderr, "engine: preferences file %s is unreadable; kept as %s, using defaults\n", path.c_str(),
                     aside.c_str());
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
    const std::string temp = path + ".new";
    const auto fail = [&](const std::string& why) {
        const bool told = prefsProblem.has_value();
        prefsProblem = "the preferences file \"" + path + "\" cannot be written: " + why;
        if (!told) std::fprintf(stderr, "engine: %s\n", prefsProblem->c_str());
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    };
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::strerror(errno));
        out << Prefs::Format(prefs);
        out.flush();
        if (!out) return fail(std::strerror(errno));
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);  // all or nothing: old file or new file
    if (ec) return fail(ec.message());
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
    std::string text = "{";
    bool first = true;
    for (const auto& [k, v] : values) {
        text += (first ? "\n  \"" : ",\n  \"") + Escape(k) + "\": " + std::to_string(v);
        first = false;
    }
    return text + "\n}\n";
}
}  // namespace Prefs

}  // namespace engine
