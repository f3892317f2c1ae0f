#pragma once
// Stored preferences: named integers with defaults, kept in <data dir>/prefs.json.
// Changes live in memory until Save(), which writes a new file and renames it over
// the old one. A missing file gives the defaults; an unreadable one (or a folder in
// its place) is moved aside to prefs.json.broken-<time> first, so nothing is lost.
// With no data folder nothing is written anywhere.
#include <map>
#include <optional>
#include <string>

namespace engine::Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
// This run's value of a key, set from outside the game (a grown-up's settings
// file): read by GetInt, never saved, and replaced by a later SetInt.
void Override(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
bool Save();  // false when the file could not be written (the values stay in memory)
// Why the last Save() failed, naming the file; none after a good one.
std::optional<std::string> SaveProblem();

// The file's form: a flat JSON object of 32-bit integers, anything else refused.
bool Parse(const std::string& text, std::map<std::string, int>& out);
std::string Format(const std::map<std::string, int>& values);

}  // namespace engine::Prefs
