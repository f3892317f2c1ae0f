/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. REVERSE is
 * computed from ALPHABET at compile time, so both directions share one alphabet. Decode gives up
 * at the first fault and returns no partial result.
 */
#include "services/Base64.h"

#include <array>
#include <cstdint>

namespace tessera::services {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t NOT_IN_ALPHABET = -1;

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> reverse{};
    reverse.fill(NOT_IN_ALPHABET);
    // The cast to uint8_t matters because char may be signed and would then give a negative index.
    for (size_t i = 0; i < ALPHABET.size(); ++i) reverse[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    return reverse;
}
constexpr std::array<int8_t, 256> REVERSE = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                               static_cast<uint8_t>(bytes[i + 2]);
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += ALPHABET[group >> 6 & 63];
        text += ALPHABET[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the absent ones count as zero bits: "M" becomes "TQ=="
        // and "Ma" becomes "TWE=".
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += rest == 2 ? ALPHABET[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // Only the last two characters can count as padding. An "=" elsewhere is looked up in REVERSE
    // and rejected, as in "T===". Empty text has no padding and decodes to an empty string.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t used = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t sextet = 0;
            if (k < used) {
                sextet = REVERSE[static_cast<uint8_t>(text[i + k])];
                if (sextet == NOT_IN_ALPHABET) return std::nullopt;
            }
            // Padding shifts in six zero bits, so the bytes sit at the same positions in a short
            // group.
            group = group << 6 | static_cast<uint32_t>(sextet);
        }
        bytes += static_cast<char>(group >> 16 & 0xFF);
        if (used >= 3) bytes += static_cast<char>(group >> 8 & 0xFF);
        if (used == 4) bytes += static_cast<char>(group & 0xFF);
        // Bits that no byte uses must be zero, or two texts would mean the same bytes.
        if (used == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" passes, but "TWF=" leaves 0x40 in the low byte and is refused.
        if (used == 3 && (group & 0xFF) != 0) return std::nullopt;
    }
    return bytes;
}

}  // namespace tessera::services
