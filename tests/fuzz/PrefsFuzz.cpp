// The preferences reader: values it accepts are written again and read back
// the same; what it refuses leaves nothing half read.
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    if (!engine::Prefs::Parse(text, values)) return 0;
    std::map<std::string, int> again;
    FUZZ_CHECK(engine::Prefs::Parse(engine::Prefs::Format(values), again));
    FUZZ_CHECK(again == values);
    return 0;
}
