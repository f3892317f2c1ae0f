#include "engine/DataFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFolder, FollowsTheXdgRulesAndNeverGuesses) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/ema", "/data/xdg/Tessera/Tessera"},
        {"/data/xdg/", "/home/ema", "/data/xdg/Tessera/Tessera"},
        {nullptr, "/home/ema", "/home/ema/.local/share/Tessera/Tessera"},
        {"", "/home/ema", "/home/ema/.local/share/Tessera/Tessera"},
        // A relative XDG_DATA_HOME is to be ignored, by the rules.
        {"relative/data", "/home/ema", "/home/ema/.local/share/Tessera/Tessera"},
        // No base at all: nothing is saved, rather than /prefs.json or the current folder.
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "relative-home", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DataFolder::FromEnvironment(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
