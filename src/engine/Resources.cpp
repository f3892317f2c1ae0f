/*
 * Finds asset files by loose names and reads them whole, as text or as bytes. Both loaders go
 * through Resolve and ReadFile, and nullopt stands for a name that matches nothing as well as for
 * a failed read. The async forms queue the same loaders in boundaryJobs and return a request that
 * shares the result.
 */
#include "engine/Resources.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/EngineState.h"

namespace engine::Resources {

namespace {
template <class Out>
std::optional<Out> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Out data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return data;
}
}  // namespace

std::optional<std::string> Resolve(std::string_view path) {
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    std::string relative(path);
    // Only the first segment is lowered: Boards/Level1 becomes boards/Level1, while a name without
    // a slash is lowered whole.
    const size_t slash = relative.find('/');
    for (size_t i = 0; i < (slash == std::string::npos ? relative.size() : slash); ++i)
        relative[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(relative[i])));
    const std::string base = State().platform->AssetsDir() + "/" + relative;
    std::error_code ec;
    // The bare name wins: config.json is tried only when config is no regular file.
    for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
        const std::string candidate = base + ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto file = Resolve(path);
    return file ? ReadFile<std::string>(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) {
    auto file = Resolve(path);
    return file ? ReadFile<std::vector<uint8_t>>(*file) : std::nullopt;
}

namespace {
template <class T, class Load>
AsyncRequest<T> Later(std::string_view path, Load load) {
    auto op = std::make_shared<detail::AsyncValue<T>>();
    // The job keeps its own copy of the path, since the caller's view may be gone when it runs.
    // The value is stored before done is set.
    State().boundaryJobs.push_back({[op, p = std::string(path), load] {
        op->value = load(p);
        op->done = true;
    }});
    return AsyncRequest<T>(op);
}
}  // namespace

AsyncRequest<std::optional<std::string>> LoadTextAsync(std::string_view path) {
    return Later<std::optional<std::string>>(path, [](const std::string& p) { return LoadText(p); });
}

AsyncRequest<std::optional<std::vector<uint8_t>>> LoadBytesAsync(std::string_view path) {
    return Later<std::optional<std::vector<uint8_t>>>(path, [](const std::string& p) { return LoadBytes(p); });
}

}  // namespace engine::Resources
