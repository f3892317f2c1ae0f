#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera::services {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks) of raw bytes
// held in a std::string.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);

    // None for anything that is not exactly the canonical form: a length that is
    // not a multiple of 4, a character outside the alphabet (whitespace too),
    // padding anywhere but the end, or stray bits in the last character.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace tessera::services
