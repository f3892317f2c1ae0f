// The stars of the saved pictures (pictures_progress.json): what the reader
// accepts, written again by the game's own writer, reads back the same.
#include <string>

#include "FuzzCheck.h"
#include "menus/PictureProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto read = menus::PictureProgress::Parse(text);
    if (!read) return 0;
    const auto again = menus::PictureProgress::Parse(menus::PictureProgress::Format(*read));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->size() == read->size());
    for (const auto& [name, modes] : *read)
        for (size_t m = 0; m < modes.size(); ++m) {
            FUZZ_CHECK(again->at(name)[m].best == modes[m].best);
            FUZZ_CHECK(again->at(name)[m].stars == modes[m].stars);
        }
    return 0;
}
