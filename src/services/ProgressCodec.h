#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/GameData.h"

namespace tessera::services {

// The saved form of one mode's progress: Base64 of the UTF-8 of compact JSON,
// an array of 48 records, each {"Odomknuta","Prejdena","HighSkore","Hviezdicky"}
// of masked {"Offset","Value"} pairs, members in that order.
class ProgressCodec {
public:
    static std::string ToJson(const LevelRecords& levelRecords);
    static std::string Encode(const LevelRecords& levelRecords);

    // None when the JSON is not an array of exactly 48 records. A missing member
    // stays the all-zero value; a member of the wrong shape refuses the whole text.
    static std::optional<LevelRecords> FromJson(std::string_view json);

    // None unless the text is Base64 of UTF-8 of JSON that FromJson accepts.
    static std::optional<LevelRecords> Decode(std::string_view text);

    // A stored text as the load sees it: read, from a newer game (more boards
    // than ours, each a good record: its first 48 are read), or unreadable.
    struct Stored {
        std::optional<LevelRecords> levelRecords;
        bool newer = false;
    };
    static Stored Read(std::string_view text);
};

}  // namespace tessera::services
