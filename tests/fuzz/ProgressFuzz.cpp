// The progress decoder: whatever text it accepts reads back unchanged after
// the game writes it again; from a newer game, its first 48 boards do.
#include <string_view>

#include "FuzzCheck.h"
#include "services/ProgressCodec.h"

using tessera::services::ProgressCodec;
using tessera::services::LevelRecords;

namespace {

// Compares Offset and Value apart, so a difference in either counts even where the other matches.
// The length comes from a, so b must hold at least as many records.
bool Same(const LevelRecords& a, const LevelRecords& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const tessera::services::SafeInt* x[] = {&a[i].Unlocked, &a[i].Passed, &a[i].BestScore, &a[i].Stars};
        const tessera::services::SafeInt* y[] = {&b[i].Unlocked, &b[i].Passed, &b[i].BestScore, &b[i].Stars};
        for (int m = 0; m < 4; ++m)
            if (x[m]->Offset != y[m]->Offset || x[m]->Value != y[m]->Value) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProgressCodec::Stored stored = ProgressCodec::Read(text);
    const std::optional<LevelRecords> exact = ProgressCodec::Decode(text);
    // Decode must accept exactly those texts for which Read gives records and does not mark them
    // newer.
    FUZZ_CHECK(exact.has_value() == (stored.levelRecords.has_value() && !stored.newer));
    if (!stored.levelRecords) return 0;
    // Records from a newer text get here too, so what Encode writes from them must pass the
    // stricter Decode.
    const std::optional<LevelRecords> again = ProgressCodec::Decode(ProgressCodec::Encode(*stored.levelRecords));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Same(*again, *stored.levelRecords));
    return 0;
}
