#pragma once

#include <string_view>
#include <vector>

namespace tessera::services {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// The text cut into characters by their lead bytes; a cut piece may still be
// invalid (check it with IsValidUtf8), and a character cut off at the end is short.
std::vector<std::string_view> Utf8Characters(std::string_view text);

}  // namespace tessera::services
