// Fonts from fontconfig, one face per script, and Arabic shaped so its letters
// join. Tests that need a font the machine lacks are skipped, saying which.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlText.h"

namespace {

using engine::sdl::FindSystemFonts;
using engine::sdl::FontFiles;
using engine::sdl::SdlText;

// Returns a pointer into files.more, so it is good only while that FontFiles lives unchanged. It
// is null when no face is listed for the script; files.regular is not looked at, so the main font
// is never returned through this list.
const engine::sdl::FontFace* FaceOf(const FontFiles& files, const std::string& script) {
    for (const auto& face : files.more)
        if (face.script == script) return &face;
    return nullptr;
}

TEST(TextShaping, EachScriptIsDrawnWithAFaceThatHasItsLetters) {
    const FontFiles files = FindSystemFonts();
    ASSERT_FALSE(files.regular.empty());
    // files.regular is matched by a part of its text, while the faces for other scripts carry a
    // family and a script to compare exactly.
    if (files.regular.find("Andika") == std::string::npos) GTEST_SKIP() << "fonts-sil-andika is not installed";
    if (!FaceOf(files, "Arabic") || !FaceOf(files, "Chinese")) GTEST_SKIP() << "fonts-noto-core or -cjk missing";
    EXPECT_EQ(FaceOf(files, "Arabic")->family, "Noto Sans Arabic");
    EXPECT_EQ(FaceOf(files, "Chinese")->family, "Noto Sans CJK SC");
    SdlText text(files);
    const std::pair<const char*, const char*> cases[] = {
        {"ZOË", "Andika"}, {"НАЛАШТУВАННЯ", "Andika"}, {"الإعدادات", "Noto Sans Arabic"},
        {"设置", "Noto Sans CJK SC"}, {"12", "Andika"},
    };
    // The family is looked for inside the answer of FamilyFor, not compared whole, so an answer
    // with more text around the name still passes.
    for (const auto& [shown, family] : cases) EXPECT_NE(text.FamilyFor(shown).find(family), std::string::npos) << shown;
}

TEST(TextShaping, AnArabicWordIsDrawnJoined) {
    const FontFiles files = FindSystemFonts();
    if (!FaceOf(files, "Arabic")) GTEST_SKIP() << "no font with Arabic letters";
    SdlText text(files);
    // Letter by letter each takes its standalone form; in the word they join.
    const std::string word = "مرحبا";
    // The same five letters as the word, each measured as a text of its own, so nothing stands
    // beside it to join with.
    const std::vector<std::string> letters = {"م", "ر", "ح", "ب", "ا"};
    int apart = 0;
    for (const auto& letter : letters) apart += text.Measure(letter, 48, false).x;
    const int joined = text.Measure(word, 48, false).x;
    EXPECT_GT(joined, 0);
    // Only a difference is asked for, not a narrower word, because how much joining changes the
    // width depends on the font found.
    EXPECT_NE(joined, apart) << "the word is as wide as its letters drawn one by one: not shaped";
    SDL_Surface* drawn = text.Render(word, 48, false);
    // Stops here on null, since the next line reads the surface. The width drawn must equal the
    // width measured, or a layout built on Measure would not fit the text.
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->w, joined);
    SDL_FreeSurface(drawn);
}

TEST(TextShaping, AMissingFontFallsBackToOneWithTheLettersAndSaysWhich) {
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
    if (!std::filesystem::exists(dejavu / "DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // A system that has only DejaVu Sans: no Andika, no Noto, no Chinese font at all.
    const auto dir = std::filesystem::temp_directory_path() / ("tessera_fc_" + std::to_string(getpid()));
    // Makes both the folder and its fonts subfolder, which copy_file needs to exist. The process
    // id in the name keeps test processes that run side by side apart.
    std::filesystem::create_directories(dir / "fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        std::filesystem::copy_file(dejavu / file, dir / "fonts" / file);
    const std::string config = (dir / "fonts.conf").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before FindSystemFonts reads it.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                          << (dir / "fonts").string() << "</dir><cachedir>" << (dir / "cache").string()
                          << "</cachedir></fontconfig>\n";
    const FontFiles files = FindSystemFonts(config);
    // Removed before the checks, so a failed ASSERT cannot leave the folder behind. The checks
    // need only the names and notes already held in files.
    std::filesystem::remove_all(dir);
    EXPECT_NE(files.regular.find("DejaVuSans"), std::string::npos) << files.regular;
    EXPECT_NE(files.note.find("Andika is missing (install fonts-sil-andika)"), std::string::npos) << files.note;
    const auto* arabic = FaceOf(files, "Arabic");
    ASSERT_NE(arabic, nullptr) << "DejaVu Sans has Arabic letters";
    EXPECT_EQ(arabic->family, "DejaVu Sans");
    // A replaced script font is reported in the note of its own face; the replaced main font is
    // reported in files.note.
    EXPECT_EQ(arabic->note, "Noto Sans Arabic is missing (install fonts-noto-core): Arabic is drawn with DejaVu Sans");
    // A script that no installed font covers gets no entry at all, rather than a face without its
    // letters.
    EXPECT_EQ(FaceOf(files, "Chinese"), nullptr);
}

}  // namespace
