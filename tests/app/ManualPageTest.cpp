// The manual page is written by hand; these keep it in step with the program.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Setup.h"

namespace {

// A page that cannot be opened gives an empty string, not an error, so the callers assert first:
// one on the text itself, the other on finding its CONFIGURATION heading.
std::string ManualPage() {
    std::ifstream in(TESSERA_MANUAL_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The flags as --help lists them.
std::set<std::string> FlagsOfHelp() {
    std::set<std::string> flags;
    const std::string usage = app::Usage();
    // Just two spaces may stand before the flag, so flags named in running text or on deeper lines
    // are not counted.
    const std::regex line(R"(\n  (--[a-z-]+))");
    for (auto m = std::sregex_iterator(usage.begin(), usage.end(), line); m != std::sregex_iterator(); ++m)
        flags.insert((*m)[1]);
    return flags;
}

// The flags the page describes: every ".B" or ".BI" line that starts with one.
std::set<std::string> FlagsOfPage(const std::string& page) {
    std::set<std::string> flags;
    // The page writes hyphens as "\-", so the capture keeps the backslashes and the replacement
    // below drops them: "\-\-less\-motion" becomes "--less-motion", the spelling of the help.
    const std::regex line(R"(\n\.BI? (\\-\\-[a-z\\-]+))");
    for (auto m = std::sregex_iterator(page.begin(), page.end(), line); m != std::sregex_iterator(); ++m)
        flags.insert(std::regex_replace((*m)[1].str(), std::regex(R"(\\-)"), "-"));
    return flags;
}

TEST(ManualPage, DescribesExactlyTheFlagsThatHelpLists) {
    const std::string page = ManualPage();
    ASSERT_FALSE(page.empty()) << "cannot read " << TESSERA_MANUAL_PAGE;
    const std::set<std::string> help = FlagsOfHelp(), described = FlagsOfPage(page);
    // Without this floor, two patterns that both matched nothing would compare two empty sets and
    // pass.
    ASSERT_GT(help.size(), 20u) << "the help's layout changed and no flags were found in it";
    for (const std::string& flag : help) EXPECT_TRUE(described.count(flag)) << "the manual page lacks " << flag;
    for (const std::string& flag : described) EXPECT_TRUE(help.count(flag)) << "the manual page describes " << flag
                                                                             << ", which the program does not have";
}

TEST(ManualPage, DescribesEveryKeyOfTheSettingsFileAndTheFilesItReads) {
    const std::string page = ManualPage();
    const size_t configuration = page.find("\n.SH CONFIGURATION");
    ASSERT_NE(configuration, std::string::npos);
    for (const app::SetupKey& key : app::SetupKeys()) {
        const std::string escaped = std::regex_replace(std::string(key.name), std::regex("-"), "\\-");
        // The search starts at the heading, so a mention earlier in the page does not count. The
        // space after the name keeps a longer key that begins the same way from passing for this
        // one.
        EXPECT_NE(page.find("\n.BI " + escaped + " ", configuration), std::string::npos)
            << "the manual page's configuration lacks the key " << key.name;
    }
    for (const char* file : {"/etc/xdg/tessera/tessera.conf", "~/.config/tessera/tessera.conf", "prefs.json",
                             "cloud.sqlite", "pictures/"})
        EXPECT_NE(page.find(file), std::string::npos) << file;
}

}  // namespace
