// The message catalogue reader, plural rules, the choice of language from the
// environment, the pseudo-language and Unicode capitals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/Language.h"

namespace {

using engine::Catalogue;
using engine::PluralRule;
namespace Language = engine::Language;

// Binary mode keeps the bytes as they are on disk, which matters because a later test changes
// single bytes at fixed offsets. A file that cannot be opened gives an empty string and no error,
// so the caller has to check the size.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string FIXTURE_MO = std::string(TESSERA_TEST_LOCALE) + "/xx/LC_MESSAGES/tessera.mo";

// English is shown again after each test, whatever it switched to.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { Language::SetFolder(TESSERA_TEST_LOCALE); }
    void TearDown() override {
        std::string why;
        Language::Use("en", why);
        // The recorder is shared state, like the language. The one set in the pseudo-language test
        // writes to a vector local to that test, so it must not stay in place for the next test's
        // calls to Tr.
        Language::SetRecorder(nullptr);
    }
};

TEST_F(LanguageTest, PluralRulesOfTheShippedLanguagesPickTheRightForm) {
    struct Case {
        const char* header;
        std::vector<size_t> forms;  // for n = 0, 1, 2, 5, 11, 21, 22, 25, 101, 102
    };
    // Chosen to tell similar rules apart: 11 and 21 both end in 1, 2 and 22 both end in 2, and 101
    // and 102 show whether a rule looks at n or at n % 100. The order must match the columns of
    // `forms`.
    const std::vector<unsigned long> counts = {0, 1, 2, 5, 11, 21, 22, 25, 101, 102};
    // Two traces: for Ukrainian, 11 ends in 1 but 11 % 100 is 11, so it falls through to form 2,
    // while 21 gets form 0. For Arabic, 101 % 100 is 1, which is neither in 3..10 nor at least 11,
    // so it gets form 5.
    const Case cases[] = {
        {"Plural-Forms: nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Plural-Forms: nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},  // French
        {"Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", {2, 0, 1, 2, 2, 2, 2, 2, 2, 2}},
        {"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {2, 0, 1, 2, 2, 2, 1, 2, 2, 1}},  // Polish
        {"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2);",
         {2, 0, 1, 2, 2, 0, 1, 2, 0, 1}},  // Ukrainian
        {"Plural-Forms: nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5);",
         {0, 1, 2, 3, 4, 4, 4, 4, 5, 5}},  // Arabic
        {"Plural-Forms: nplurals=1; plural=0;", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // Chinese
    };
    for (const Case& c : cases) {
        const auto rule = PluralRule::Parse(c.header);
        ASSERT_TRUE(rule) << c.header;
        for (size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(rule->FormFor(counts[i]), c.forms[i]) << c.header << " n=" << counts[i];
    }
}

TEST_F(LanguageTest, ABrokenPluralRuleIsRefused) {
    // One fault in each header: an unclosed parenthesis, an unknown operator, no forms at all, no
    // nplurals, and a condition without its second branch.
    for (const char* header : {"Plural-Forms: nplurals=2; plural=(n != 1;", "Plural-Forms: nplurals=2; plural=n $ 1;",
                               "Plural-Forms: nplurals=0; plural=0;", "Plural-Forms: plural=n != 1;",
                               "Plural-Forms: nplurals=2; plural=n ? 1;"})
        EXPECT_FALSE(PluralRule::Parse(header)) << header;
    // A rule that names a form the catalogue lacks falls back to the first.
    EXPECT_EQ(PluralRule::Parse("Plural-Forms: nplurals=2; plural=n;")->FormFor(7), 0u);
}

TEST_F(LanguageTest, ACompiledCatalogueGivesItsMessagesAndPlurals) {
    std::string why;
    const auto catalogue = Catalogue::Load(FIXTURE_MO, why);
    ASSERT_TRUE(catalogue) << why;
    EXPECT_EQ(*catalogue->Find("SETTINGS"), "NASTAVENIA");
    EXPECT_EQ(*catalogue->Find("Zoë"), "Zoë ✓");
    // Null means there is no translation, whether the catalogue leaves the message blank or lacks
    // it. Tr relies on the difference from an empty text to show the English instead of nothing.
    EXPECT_EQ(catalogue->Find("NOT YET"), nullptr) << "an untranslated message is not an empty text";
    EXPECT_EQ(catalogue->Find("ELSEWHERE"), nullptr);
    // Plurals are looked up by their English singular, and the text comes back with {n} still in
    // it; TrN puts the number in. 24 gets another form than 3, so this rule goes by the whole
    // count and not, as the Polish one does, by its last digit.
    EXPECT_EQ(*catalogue->FindPlural("{n} PICTURE", 1), "{n} OBRÁZOK");
    EXPECT_EQ(*catalogue->FindPlural("{n} PICTURE", 3), "{n} OBRÁZKY");
    EXPECT_EQ(*catalogue->FindPlural("{n} PICTURE", 24), "{n} OBRÁZKOV");
}

TEST_F(LanguageTest, ADamagedCatalogueIsRefusedWithAReason) {
    const std::string good = ReadFile(FIXTURE_MO);
    // Stops here if the fixture could not be read. The edits below need byte 15 and a last byte to
    // exist.
    ASSERT_GT(good.size(), 40u);
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string outside = good;
    // The header field at offset 12 says where the table of originals starts. Byte 15 is its
    // highest byte in a little-endian file, so 0x7f there makes the offset at least 0x7f000000,
    // about 2.1 billion.
    outside[12 + 3] = '\x7f';  // the originals' table far past the end
    std::string unterminated = good;
    // The file ends with the zero byte that closes its last string; overwriting it leaves that
    // string running to the end of the data.
    unterminated.back() = 'x';
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another file", "PNG\x89 not a catalogue at all"},
        {"wrong magic", badMagic},
        {"truncated", good.substr(0, good.size() / 2)},
        {"table outside the file", outside},
        {"last string not terminated", unterminated},
    };
    for (const auto& [name, bytes] : cases) {
        // Fresh for each case, so a reason left by the case before cannot pass for this one's.
        std::string why;
        EXPECT_FALSE(Catalogue::FromMo(bytes, why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
}

TEST_F(LanguageTest, TrShowsTheCatalogueAndEnglishWhereItHasNothing) {
    std::string why;
    ASSERT_TRUE(Language::Use("xx", why)) << why;
    EXPECT_EQ(engine::Tr("SETTINGS"), "NASTAVENIA");
    EXPECT_EQ(engine::Tr("NOT YET"), "NOT YET");
    // The catalogue picks the form for 3 and the count then replaces {n}. The English plural
    // passed here is used only where there is no translation.
    EXPECT_EQ(engine::TrN("{n} PICTURE", "{n} PICTURES", 3), "3 OBRÁZKY");
    ASSERT_TRUE(Language::Use("en", why));
    EXPECT_EQ(engine::Tr("SETTINGS"), "SETTINGS");
    // With English shown the choice is between the two texts passed in: the singular for 1, the
    // plural for 0.
    EXPECT_EQ(engine::TrN("{n} PICTURE", "{n} PICTURES", 1), "1 PICTURE");
    EXPECT_EQ(engine::TrN("{n} PICTURE", "{n} PICTURES", 0), "0 PICTURES");
}

TEST_F(LanguageTest, AMissingCatalogueKeepsEnglishAndSaysWhy) {
    std::string why;
    EXPECT_FALSE(Language::Use("sk", why)) << "the fixture folder holds no Slovak";
    EXPECT_NE(why.find("sk"), std::string::npos) << why;
    EXPECT_NE(why.find("English"), std::string::npos) << why;
    // The test starts in English, so this shows that a refused language does not become the
    // current one.
    EXPECT_EQ(Language::Current(), "en");
    EXPECT_EQ(engine::Tr("SETTINGS"), "SETTINGS");
}

TEST_F(LanguageTest, TheLanguageFollowsTheEnvironmentAsLinuxProgramsDo) {
    struct Case {
        const char* name;
        // In order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then the list of locales the platform
        // reports.
        Language::Environment env;
        const char* chosen;
    };
    // The fixture folder does hold a catalogue for xx, yet xx is passed over in favour of pl: the
    // choice goes by the shipped languages, not by the files found. LC_ALL set to C ends the
    // search in English, so the German in LANG is not reached.
    const Case cases[] = {
        {"nothing set", {}, "en"},
        {"LANG", {"", "", "", "sk_SK.UTF-8", {}}, "sk"},
        {"LC_ALL before LANG", {"", "de_DE.UTF-8", "", "fr_FR.UTF-8", {}}, "de"},
        {"LC_MESSAGES before LANG", {"", "", "uk_UA.UTF-8", "fr_FR.UTF-8", {}}, "uk"},
        {"LANGUAGE first", {"cs", "", "", "fr_FR.UTF-8", {}}, "cs"},
        {"LANGUAGE: the first that exists", {"xx:tlh:pl:de", "", "", "", {}}, "pl"},
        {"a locale that does not exist", {"", "", "", "xx_YY", {}}, "en"},
        {"C", {"", "C", "", "de_DE", {}}, "en"},
        {"a region we do not ship", {"", "", "", "de_AT.UTF-8", {}}, "de"},
        {"the region we ship", {"", "", "", "pt_BR.UTF-8", {}}, "pt_BR"},
        {"another region of it", {"", "", "", "pt_PT.UTF-8", {}}, "pt_BR"},
        {"Chinese, bare", {"zh", "", "", "", {}}, "zh_CN"},
        {"Chinese with a script", {"", "", "", "", {"zh-Hans-CN"}}, "zh_CN"},
        {"the platform's locales last", {"", "", "", "", {"xx", "ar_EG"}}, "ar"},
        {"the pseudo-language", {"x-pseudo", "", "", "", {}}, Language::PSEUDO},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::Choose(Language::Wanted(c.env)), c.chosen) << c.name;
}

TEST_F(LanguageTest, AStoredChoiceReadsBackForEveryShippedLanguage) {
    for (const auto& known : Language::Shipped()) {
        const int packed = Language::Packed(known.code);
        // Zero is kept free of codes, so it can stand for no choice; it unpacks to an empty string
        // below.
        EXPECT_GT(packed, 0) << known.code;
        EXPECT_EQ(Language::Unpacked(packed), known.code);
    }
    EXPECT_EQ(Language::Unpacked(0), "");
    EXPECT_EQ(Language::Unpacked(-5), "");
    EXPECT_EQ(Language::Unpacked(31), "") << "a stored value no code makes";
}

TEST_F(LanguageTest, ThePseudoLanguageChangesEveryLetterAndKeepsTagsAndPlaceholders) {
    const std::string english = "<size=56>{n}</size> PICTURES ARE FULL\nDelete one";
    const std::string pseudo = Language::Pseudo(english);
    EXPECT_NE(pseudo.find("<size=56>{n}</size>"), std::string::npos) << pseudo;
    EXPECT_NE(pseudo.find('\n'), std::string::npos);
    // Skips the 7 characters of the closing tag, so the letters inside the tags and {n}, which
    // must stay plain, are not checked.
    const std::string outsideTags = pseudo.substr(pseudo.find("</size>") + 7);
    // Checking byte by byte works because in UTF-8 the bytes of an accented letter all lie outside
    // the ASCII range.
    for (char c : outsideTags) EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << pseudo;
    EXPECT_TRUE(Language::LooksPseudo(pseudo));
    EXPECT_FALSE(Language::LooksPseudo(english));

    std::string why;
    ASSERT_TRUE(Language::Use(Language::PSEUDO, why));
    std::vector<std::string> asked;
    Language::SetRecorder([&](std::string_view id) { asked.emplace_back(id); });
    EXPECT_TRUE(Language::LooksPseudo(engine::Tr("SETTINGS")));
    EXPECT_EQ(engine::TrN("{n} PICTURE", "{n} PICTURES", 24).find("24"), 1u) << "the count stays a number";
    // TrN reports the singular as its id, once, whatever the count; ids arrive in the order of the
    // calls.
    EXPECT_EQ(asked, (std::vector<std::string>{"SETTINGS", "{n} PICTURE"}));
}

TEST_F(LanguageTest, CapitalsFollowUnicode) {
    // The ß becomes two letters, so a result can have more letters than its input, and characters
    // without case pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Zoë", "ZOË"}, {"ľubomír", "ĽUBOMÍR"}, {"straße", "STRASSE"}, {"юрій", "ЮРІЙ"}, {"小明 7", "小明 7"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::Upper(in), out) << in;
}

TEST_F(LanguageTest, FillReplacesEveryPlaceholder) {
    // The value itself contains {n}, which must not be filled in again: rescanning the inserted
    // text would never end. Placeholders of another name stay.
    EXPECT_EQ(engine::Fill("{n} of {n}, {m}", "n", "{n}2"), "{n}2 of {n}2, {m}");
}

}  // namespace
