#pragma once

#include <string_view>

namespace tessera::services {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

}  // namespace tessera::services
