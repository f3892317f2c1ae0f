#pragma once
// Stored preferences: named integers with defaults, kept in <data dir>/prefs.json.
// Changes live in memory until Save(), which writes a new file and renames it over
// the old one. A missing or unreadable file gives the defaults and is rewritten at
// the next Save().
#include <string>

namespace engine::Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
bool Save();  // false when the file could not be written (the values stay in memory)

}  // namespace engine::Prefs
