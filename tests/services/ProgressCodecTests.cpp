/*
 * Pins down the stored form of the level records: a JSON array of 48 records, wrapped in Base64.
 * Each number is a pair, and its real value is Value minus Offset. Hand-written JSON from the
 * helpers below goes to the reader, so it is tested apart from the writer. One bad element makes
 * the whole text unreadable, and the result is then an empty optional.
 */
#include "services/ProgressCodec.h"

#include <gtest/gtest.h>

#include <string>

#include "services/Base64.h"
#include "services/GameProgress.h"

namespace tessera::services {
namespace {

// The argument is pasted in as raw JSON, so a test can plant anything in the first member while
// the other three stay valid.
std::string Record(const std::string& unlocked = R"({"Offset":0,"Value":0})") {
    return R"({"Odomknuta":)" + unlocked +
           R"(,"Prejdena":{"Offset":0,"Value":0},"HighSkore":{"Offset":0,"Value":0},"Hviezdicky":{"Offset":0,"Value":0}})";
}

// A JSON array of `count` records, the first one given.
std::string Records(int count, const std::string& first = Record()) {
    std::string json = "[";
    // Only place 0 takes the given record, so a single fault among otherwise valid records is what
    // gets tested.
    for (int i = 0; i < count; ++i) json += (i ? "," : "") + (i == 0 ? first : Record());
    return json + "]";
}

TEST(ProgressCodec, WritesCompactJsonWithMembersInOrder) {
    LevelRecords levelRecords{};
    // The offset comes first: -371 - (-412) gives the real value 41.
    levelRecords[0].Unlocked = SafeInt::FromStored(-412, -371);
    levelRecords[1].Unlocked = SafeInt::FromStored(87, 87);
    const std::string json = ProgressCodec::ToJson(levelRecords);
    const std::string start =
        R"([{"Odomknuta":{"Offset":-412,"Value":-371},"Prejdena":{"Offset":0,"Value":0},)"
        R"("HighSkore":{"Offset":0,"Value":0},"Hviezdicky":{"Offset":0,"Value":0}},{"Odomknuta":{"Offset":87,"Value":87},)";
    // Only the start is compared, which covers one full record and the first member of the next.
    EXPECT_EQ(json.substr(0, start.size()), start);
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_EQ(ProgressCodec::Encode(levelRecords), Base64::Encode(json));
}

TEST(ProgressCodec, MaskedPairsReadBackUnchanged) {
    LevelRecords levelRecords = GameProgress::DefaultRecords();
    // The pair 37 and 40 stands for 3. Both halves are checked after reading, since a reader that
    // kept only the 3 could not write the same text again.
    levelRecords[5].BestScore = SafeInt::FromStored(37, 40);
    levelRecords[47].Stars = SafeInt(5);
    const std::optional<LevelRecords> read = ProgressCodec::Decode(ProgressCodec::Encode(levelRecords));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)[5].BestScore.GetValue(), 3);
    EXPECT_EQ((*read)[5].BestScore.Offset, 37);
    EXPECT_EQ((*read)[5].BestScore.Value, 40);
    // Written back unchanged, the same text comes out.
    EXPECT_EQ(ProgressCodec::Encode(*read), ProgressCodec::Encode(levelRecords));
}

TEST(ProgressCodec, MatchesMembersByNameAndLeavesMissingOnesZero) {
    // Members and pair halves come in another order here. 51 - 1 gives 50 and 9 - 4 gives 5; the
    // unknown "Later" is skipped, and the absent "Prejdena" leaves Passed at 0 and 0.
    const std::string shuffled = R"({"Hviezdicky":{"Value":9,"Offset":4},"Odomknuta":{"Offset":1,"Value":51},"Later":1})";
    const std::optional<LevelRecords> read = ProgressCodec::FromJson(Records(48, shuffled));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)[0].Unlocked.GetValue(), 50);
    EXPECT_EQ((*read)[0].Stars.GetValue(), 5);
    EXPECT_EQ((*read)[0].Passed.Offset, 0);
    EXPECT_EQ((*read)[0].Passed.Value, 0);
}

struct BrokenText {
    const char* what;
    std::string text;  // as stored in the cloud variable
};

void PrintTo(const BrokenText& param, std::ostream* out) { *out << param.what; }


class ProgressCodecBroken : public ::testing::TestWithParam<BrokenText> {};

TEST_P(ProgressCodecBroken, IsRefusedAsAWhole) { EXPECT_FALSE(ProgressCodec::Decode(GetParam().text).has_value()); }

std::vector<BrokenText> BrokenTexts() {
    const auto b64 = [](const std::string& bytes) { return Base64::Encode(bytes); };
    // All but the first two texts are valid Base64, so each reaches the step its label names.
    // Inserting "7," into 47 records makes 48 elements: the count is right, and only the wrong
    // type can be the reason for refusal. 2147483648 is one more than the largest 32-bit value.
    return {
        {"not Base64", "this is not base64!"},
        {"Base64 with a line break", b64(Records(48)).insert(8, "\n")},
        {"not UTF-8", b64("[\xff\xfe]")},
        {"overlong UTF-8", b64("[\"\xc0\xaf\"]")},
        {"UTF-8 surrogate", b64("[\"\xed\xa0\x80\"]")},
        {"not JSON", b64("[{\"Odomknuta\":")},
        {"JSON object", b64("{\"Odomknuta\":{}}")},
        {"JSON number", b64("48")},
        {"empty array", b64("[]")},
        {"47 records", b64(Records(47))},
        {"49 records", b64(Records(49))},
        {"record not an object", b64(Records(47) .insert(1, "7,"))},
        {"member not an object", b64(Records(48, Record("5")))},
        {"text in a pair", b64(Records(48, Record(R"({"Offset":"1","Value":2})")))},
        {"fraction in a pair", b64(Records(48, Record(R"({"Offset":0.5,"Value":2})")))},
        {"pair beyond 32 bits", b64(Records(48, Record(R"({"Offset":0,"Value":2147483648})")))},
        {"null member", b64(Records(48, Record("null")))},
    };
}

INSTANTIATE_TEST_SUITE_P(StoredText, ProgressCodecBroken, ::testing::ValuesIn(BrokenTexts()),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "not Base64" becomes "not_Base64". The cast matters
                             // because isalnum is undefined for negative characters.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(ProgressCodec, AcceptsTheFullInt32Range) {
    const std::string extreme = R"({"Offset":-2147483648,"Value":2147483647})";
    const std::optional<LevelRecords> read = ProgressCodec::FromJson(Records(48, Record(extreme)));
    ASSERT_TRUE(read.has_value());
    // Only the halves are compared: their difference, 4294967295, does not fit in 32 signed bits.
    EXPECT_EQ((*read)[0].Unlocked.Offset, INT32_MIN);
    EXPECT_EQ((*read)[0].Unlocked.Value, INT32_MAX);
}

}  // namespace
}  // namespace tessera::services
