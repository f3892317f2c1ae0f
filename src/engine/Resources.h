#pragma once
// Data files under the assets folder, by resource path: the first path segment is
// lower-cased and the file is tried as written, then with ".json", ".txt" and
// ".bytes". "Boards/Board_3" -> assets/boards/Board_3.json,
// "Solutions/Board_3" -> assets/solutions/Board_3. A missing file is an empty
// result, never an exception.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine::Resources {

// Full file path of the resource, or none when no candidate file exists.
std::optional<std::string> Resolve(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
// Read at the next frame boundary; co_await it in a routine, then Result().
AsyncRequest<std::optional<std::string>> LoadTextAsync(std::string_view path);
AsyncRequest<std::optional<std::vector<uint8_t>>> LoadBytesAsync(std::string_view path);

}  // namespace engine::Resources
