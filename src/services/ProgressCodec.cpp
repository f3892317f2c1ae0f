/*
 * Turns one mode's level records into Base64 text of JSON and back. Encoding writes the members by
 * name in a fixed order. All ways of reading meet in ReadArray, which parses without exceptions
 * and refuses the whole text if one record is bad. FromJson and Decode then insist on the exact
 * number of records, while Read also takes a longer array and reports it as newer. Masks are
 * stored and restored as they are, never unmasked here.
 */
#include "services/ProgressCodec.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "services/Base64.h"
#include "services/Utf8.h"

namespace tessera::services {
namespace {

using OrderedJson = nlohmann::ordered_json;

// The order must match the pointers in Member, because ReadRecord uses one index for both. ToJson
// spells the same names again; if the two differed, a saved member would not be found and would
// read back as zero.
constexpr const char* MEMBER_NAMES[] = {"Odomknuta", "Prejdena", "HighSkore", "Hviezdicky"};

SafeInt* Member(LevelRecord& levelRecord, size_t index) {
    SafeInt* members[] = {&levelRecord.Unlocked, &levelRecord.Passed, &levelRecord.BestScore, &levelRecord.Stars};
    return members[index];
}

OrderedJson ToJsonPair(const SafeInt& value) {
    OrderedJson pair = OrderedJson::object();
    pair["Offset"] = value.Offset;
    pair["Value"] = value.Value;
    return pair;
}

// A missing number reads as 0, while one of the wrong type, a fraction or a number outside 32 bits
// gives none.
std::optional<int32_t> ReadInt32(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return 0;
    if (!found->is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned 64-bit, so they are compared in that type
    // first: 2147483648 is refused here, while read as signed a huge one could turn negative and
    // slip through.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Names it does not know are ignored. A refusal can leave levelRecord partly filled, so the caller
// has to drop it.
bool ReadRecord(const nlohmann::json& record, LevelRecord& levelRecord) {
    if (!record.is_object()) return false;
    for (size_t i = 0; i < std::size(MEMBER_NAMES); ++i) {
        const auto found = record.find(MEMBER_NAMES[i]);
        if (found == record.end()) continue;
        if (!found->is_object()) return false;
        const auto offset = ReadInt32(*found, "Offset");
        const auto value = ReadInt32(*found, "Value");
        if (!offset || !value) return false;
        *Member(levelRecord, i) = SafeInt::FromStored(*offset, *value);
    }
    return true;
}

}  // namespace

std::string ProgressCodec::ToJson(const LevelRecords& levelRecords) {
    // The ordered type keeps members as inserted; the plain json type would sort them and put
    // HighSkore first.
    OrderedJson array = OrderedJson::array();
    for (const LevelRecord& levelRecord : levelRecords) {
        OrderedJson record = OrderedJson::object();
        record["Odomknuta"] = ToJsonPair(levelRecord.Unlocked);
        record["Prejdena"] = ToJsonPair(levelRecord.Passed);
        record["HighSkore"] = ToJsonPair(levelRecord.BestScore);
        record["Hviezdicky"] = ToJsonPair(levelRecord.Stars);
        array.push_back(std::move(record));
    }
    return array.dump();
}

std::string ProgressCodec::Encode(const LevelRecords& levelRecords) { return Base64::Encode(ToJson(levelRecords)); }

namespace {

// At least 48 good records; `count` is how many the array holds.
std::optional<LevelRecords> ReadArray(std::string_view json, size_t& count) {
    // No exceptions: a parse error comes back as a discarded value.
    const nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array() || parsed.size() < static_cast<size_t>(LEVEL_COUNT)) return std::nullopt;
    // Callers start count at 0, so it stays 0 when the text is refused before this point.
    count = parsed.size();
    LevelRecords levelRecords{};
    for (size_t i = 0; i < parsed.size(); ++i) {
        // Records past our last board are read into this spare one, so a bad one among them still
        // refuses the text without writing outside levelRecords.
        LevelRecord beyond;
        if (!ReadRecord(parsed[i], i < levelRecords.size() ? levelRecords[i] : beyond)) return std::nullopt;
    }
    return levelRecords;
}

std::optional<std::string> Utf8Bytes(std::string_view text) {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes || !IsValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<LevelRecords> ProgressCodec::FromJson(std::string_view json) {
    size_t count = 0;
    std::optional<LevelRecords> levelRecords = ReadArray(json, count);
    // ReadArray lets longer arrays through, so 50 good records are turned down here.
    if (count != static_cast<size_t>(LEVEL_COUNT)) return std::nullopt;
    return levelRecords;
}

std::optional<LevelRecords> ProgressCodec::Decode(std::string_view text) {
    const std::optional<std::string> bytes = Utf8Bytes(text);
    return bytes ? FromJson(*bytes) : std::nullopt;
}

ProgressCodec::Stored ProgressCodec::Read(std::string_view text) {
    const std::optional<std::string> bytes = Utf8Bytes(text);
    if (!bytes) return {};
    size_t count = 0;
    std::optional<LevelRecords> levelRecords = ReadArray(*bytes, count);
    // With 50 good records this gives the first 48 and newer set; with exactly 48, newer stays
    // false.
    return {std::move(levelRecords), count > static_cast<size_t>(LEVEL_COUNT)};
}

}  // namespace tessera::services
