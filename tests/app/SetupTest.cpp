/*
 * Feeds settings text and files to the parser and checks both what is stored and what is
 * complained about. Problems are gathered in a list instead of ending the read, so good lines
 * still count beside bad ones. The fixture lays out a machine folder and a user folder under a
 * temporary root and reads both into one setup, in the order SetupFiles gives, which is what lets
 * a later file win. Command line flags are parsed apart and laid on top last.
 */
#include "app/Setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"

namespace {

namespace fs = std::filesystem;


struct LineCase {
    const char* text;
    const char* problem;  // empty: no problem; else a part of the one message
};

TEST(GrownUpSetup, EachLineIsTakenOrNamedWithItsFileAndLine) {
    // The last value is two raw bytes, which the message must show as the eight printable
    // characters \xff\xfe.
    const std::vector<LineCase> cases = {
        {"fullscreen = on", ""},
        {"  sound=off  ", ""},
        {"# a comment = with an equals sign", ""},
        {"; another comment", ""},
        {"", ""},
        {"no-quitting = yes\r", ""},
        {"modes = Normal, Hard", ""},
        {"language = pt_BR", ""},
        {"settings-locked = on   # the children cannot change them", ""},
        {"fulscreen = on", "unknown key 'fulscreen'"},
        {"sound = loud", "sound wants on or off"},
        {"sound", "is not 'key = value'"},
        {"modes = Normal,Easy", "not 'Easy'"},
        {"modes = ,", "at least one mode"},
        {"language = ../../etc", "language wants a language code"},
        {"language = de;rm", "language wants a language code"},
        {"tap-to-pick-up = \xff\xfe", "not '\\xff\\xfe'"},
    };
    for (const LineCase& c : cases) {
        app::Setup setup;
        std::vector<std::string> problems;
        app::ParseSetup(std::string("\n\n") + c.text + "\n", "/etc/xdg/tessera/tessera.conf", setup, problems);
        if (!*c.problem) {
            EXPECT_TRUE(problems.empty()) << c.text << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the message begin with file and line.
        EXPECT_EQ(problems[0].rfind("/etc/xdg/tessera/tessera.conf:3: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST(GrownUpSetup, ABadLineLeavesTheRestOfTheFileInForce) {
    app::Setup setup;
    std::vector<std::string> problems;
    // Lines two and three are the bad ones. The modes are parted by a space alone here, where the
    // cases above use commas.
    app::ParseSetup("sound = off\nnonsense here\nno-quitting = maybe\nsettings-locked = on\nmodes = Hard HardTimed\n",
                    "f", setup, problems);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(setup.sound, false);
    EXPECT_FALSE(setup.noQuitting.has_value()) << "a refused value sets nothing";
    EXPECT_EQ(setup.settingsLocked, true);
    // Hard is bit 1 and HardTimed bit 3, so the mask is 2 + 8 = 10.
    EXPECT_EQ(setup.modes, (1u << 1) | (1u << 3));
}

TEST(GrownUpSetup, AFileOfGarbageIsToldInShortNotLineByLine) {
    std::string garbage;
    // None of the 500 lines has an equals sign, so each is a problem of its own, yet the list must
    // stay short and end with a summary.
    for (int i = 0; i < 500; ++i) garbage += "\x80\x81 junk\n";
    app::Setup setup;
    std::vector<std::string> problems;
    app::ParseSetup(garbage, "f", setup, problems);
    ASSERT_LT(problems.size(), 30u);
    EXPECT_NE(problems.back().find("more lines"), std::string::npos);
}

class SetupFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("tessera-setup-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "etc/tessera");
        fs::create_directories(root / "home/tessera");
    }
    void TearDown() override {
        // The unreadable case takes every right from this folder, and without them its contents
        // cannot be listed and deleted.
        fs::permissions(root / "home/tessera", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // anything reads the file.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    app::Setup ReadBoth(std::vector<std::string>& problems) const {
        app::Setup setup;
        for (const auto& file :
             app::SetupFiles((root / "etc").c_str(), (root / "home").c_str(), "/nowhere"))
            app::ReadSetupFile(file, setup, problems);
        return setup;
    }
    fs::path root;
};

TEST_F(SetupFileTest, TheMachineThenTheUserThenTheFlagsEachWinKeyByKey) {
    Write(root / "etc/tessera/tessera.conf", "sound = off\nno-quitting = on\nless-motion = on\n");
    Write(root / "home/tessera/tessera.conf", "sound = on\nmodes = Normal\n");
    std::vector<std::string> problems;
    app::Setup setup = ReadBoth(problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(setup.sound, true) << "the user's file comes after the machine's";
    EXPECT_EQ(setup.noQuitting, true) << "a key the user's file leaves alone keeps the machine's value";
    EXPECT_EQ(setup.modes, 1u);

    const app::ParseResult flags = app::ParseCommandLine({"--less-motion", "off", "--modes=all"});
    ASSERT_TRUE(flags.Ok()) << flags.error;
    // Take lays only the keys given as flags over the files' values: no-quitting was not among
    // them and stays on.
    setup.Take(flags.options.setup);
    EXPECT_EQ(setup.lessMotion, false) << "a flag wins over both files";
    // The word all stands for the four mode bits together, and it replaces the user's Normal, bit
    // 0.
    EXPECT_EQ(setup.modes, 0xFu);
    EXPECT_EQ(setup.noQuitting, true);
}

TEST_F(SetupFileTest, AFileThatCannotBeUsedIsNamedAndTheOtherStillApplies) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // makes the user's file
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "is a folder"},
        {"too large",
         [](const fs::path& f) {
             std::ofstream out(f, std::ios::binary);
             const std::string line = "sound = on\n";
             // Each line is 11 bytes, so the loop ends at 10485761 bytes, one more than 10 MiB.
             // Every line is valid and says on, so reading even a part of the file would show in
             // the sound check below.
             for (size_t n = 0; n <= 10 * 1024 * 1024; n += line.size()) out << line;
         },
         "not read"},
        {"unreadable",
         [](const fs::path& f) {
             Write(f, "sound = on\n");
             // The rights go from the folder, not the file: without them the path cannot be
             // followed to the file.
             fs::permissions(f.parent_path(), fs::perms::none);
         },
         "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not stop the superuser.
        if (std::string_view(c.name) == "unreadable" && geteuid() == 0) continue;
        // Each case needs an empty user folder, as the first one puts a folder where the file
        // belongs. Rights come back before the removal, which needs them.
        fs::permissions(root / "home/tessera", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root / "home/tessera");
        fs::create_directories(root / "home/tessera");
        Write(root / "etc/tessera/tessera.conf", "sound = off\n");
        c.make(root / "home/tessera/tessera.conf");
        std::vector<std::string> problems;
        const app::Setup setup = ReadBoth(problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find((root / "home/tessera/tessera.conf").string()), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(setup.sound, false) << "the machine's file still holds";
    }
}

TEST(GrownUpSetup, FilesFollowTheXdgRules) {
    using V = std::vector<fs::path>;
    EXPECT_EQ(app::SetupFiles(nullptr, nullptr, "/home/ann"),
              (V{"/etc/xdg/tessera/tessera.conf", "/home/ann/.config/tessera/tessera.conf"}));
    EXPECT_EQ(app::SetupFiles("/a:relative:/b", "/cfg", "/home/ann"),
              (V{"/b/tessera/tessera.conf", "/a/tessera/tessera.conf", "/cfg/tessera/tessera.conf"}))
        << "the first folder named is the most important, so it is read last; relative ones are skipped";
    EXPECT_EQ(app::SetupFiles("", "", nullptr), (V{"/etc/xdg/tessera/tessera.conf"}));
}

}  // namespace
