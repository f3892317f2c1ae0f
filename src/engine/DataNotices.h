#pragma once
// What happened to the files of the data folder that a parent must hear of:
// a file set aside because it could not be read (kept under a name of its
// own), and a save that failed. Each is said on standard error at once, with
// its path; the home screen takes them and says them once, in the window.
// Any thread may report.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::DataNotices {

// `what` names it for a parent ("the preferences", "the pictures' stars").
void KeptAside(const std::string& what, const std::filesystem::path& from, const std::filesystem::path& to);
// A save of something other than the boards' progress failed; `why` names the file.
void SaveFailed(const std::string& why);

// The set-aside files not yet shown, one line each ("<what>: <to>"); empty once taken.
std::vector<std::string> TakeKeptAside();
// The first failed save not yet shown.
std::optional<std::string> TakeSaveFailure();
// Forgets everything (a test's fresh start).
void Clear();

// "<file>.<tag><UTC time>", with "-2", "-3", ... while that is taken: every
// copy kept aside has a name of its own.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& tag);

}  // namespace engine::DataNotices
