#include "engine/Prefs.h"

#include <cctype>
#include <cstdio>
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

std::string EngineState::PrefsPath(const Platform& p) { return p.DataDir() + "/prefs.json"; }

void EngineState::LoadPrefs() {
    prefs.clear();
    std::ifstream in(PrefsPath(*platform), std::ios::binary);
    if (!in) return;  // first run: defaults
    std::stringstream ss;
    ss << in.rdbuf();
    std::map<std::string, int> read;
    if (ParsePrefs(ss.str(), read))
        prefs = std::move(read);
    else
        std::fprintf(stderr, "engine: preferences file is unreadable; using defaults\n");
}

bool EngineState::SavePrefs() {
    const std::string path = PrefsPath(*platform);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << "{";
        bool first = true;
        for (auto& [k, v] : prefs) {
            out << (first ? "\n  \"" : ",\n  \"") << Escape(k) << "\": " << v;
            first = false;
        }
        out << "\n}\n";
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);  // all or nothing: old file or new file
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

namespace Prefs {
int GetInt(const std::string& key, int defaultValue) {
    auto& p = State().prefs;
    auto it = p.find(key);
    return it == p.end() ? defaultValue : it->second;
}
void SetInt(const std::string& key, int value) { State().prefs[key] = value; }
bool HasKey(const std::string& key) { return State().prefs.count(key) > 0; }
void DeleteKey(const std::string& key) { State().prefs.erase(key); }
bool Save() { return State().SavePrefs(); }
}  // namespace Prefs

}  // namespace engine
