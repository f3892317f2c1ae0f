#include "engine/TextureCache.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
int64_t BytesOf(const TextureInfo& t) { return t.Valid() ? int64_t{4} * t.width * t.height : 0; }
// Each side within half again of the other's.
bool CloseInSize(Vec2i a, Vec2i b) {
    const auto close = [](int p, int q) { return 2 * p <= 3 * q && 2 * q <= 3 * p; };
    return close(a.x, b.x) && close(a.y, b.y);
}
// Frames after a scene change in which the new scene shows what it draws.
constexpr uint64_t SCENE_SETTLE_FRAMES = 10;
}  // namespace

TextureCache::TextureCache(Platform& platform_, Clock clock_)
    : platform(platform_), clock(clock_ ? clock_ : SteadySeconds) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::BeginFrame() {
    spent = 0;
    rasterised = 0;
    deferred = 0;
}

bool TextureCache::MayRasterise() const { return rasterised == 0 || spent < FRAME_BUDGET_SECONDS; }

void TextureCache::Release(uint32_t index) {
    Entry& e = entries[index];
    if (e.texture.Valid()) platform.ReleaseTexture(e.texture.id);
    bytes -= BytesOf(e.texture);
    lookup.erase(e.key);
    // Assigning a fresh Entry would keep the strings' buffers (a whole SVG
    // text each) for the slot's next user: give them back.
    std::string().swap(e.key);
    std::string().swap(e.source);
    e = Entry{};
    freeEntries.push_back(index);
}

void TextureCache::Clear() {
    for (auto& e : entries)
        if (e.generation && e.texture.Valid()) platform.ReleaseTexture(e.texture.id);
    bytes = 0;
    entries.clear();
    freeEntries.clear();
    lookup.clear();
}

TextureCache::Entry* TextureCache::Linked(const CachedImage& link, bool isText, const std::string& source, bool bold) {
    if (link.generation == 0 || link.entry >= entries.size()) return nullptr;
    Entry& e = entries[link.entry];
    if (e.generation != link.generation || e.isText != isText || e.bold != bold || e.source != source) return nullptr;
    return &e;
}

std::string TextureCache::KeyOf(bool isText, bool bold, Vec2i size, const std::string& source) {
    std::string key;
    key.reserve(source.size() + 24);
    key += isText ? (bold ? "B|" : "T|") : "I|";
    key += std::to_string(size.x);
    key += 'x';
    key += std::to_string(size.y);
    key += '|';
    key += source;
    return key;
}

std::optional<TextureInfo> TextureCache::Made(const std::string& key, uint64_t frame) {
    auto wait = pending.find(key);
    if (wait == pending.end()) return std::nullopt;
    wait->second.lastAsked = frame;
    std::optional<TextureInfo> made = platform.TakeImage(wait->second.request);
    if (made) pending.erase(wait);
    return made;
}

uint32_t TextureCache::Add(std::string key, const std::string& source, bool isText, bool bold, Vec2i size,
                           TextureInfo texture) {
    uint32_t index;
    if (!freeEntries.empty()) {
        index = freeEntries.back();
        freeEntries.pop_back();
    } else {
        index = static_cast<uint32_t>(entries.size());
        entries.emplace_back();
    }
    Entry& e = entries[index];
    e.key = key;
    e.source = source;
    e.isText = isText;
    e.bold = bold;
    e.size = size;
    e.generation = nextGeneration++;
    e.texture = texture;
    bytes += BytesOf(e.texture);
    lookup.emplace(std::move(key), index);
    return index;
}

std::optional<uint32_t> TextureCache::AtRest(const std::string& source, Vec2i rest, uint64_t frame,
                                             const ImageSource& image) {
    std::string key = KeyOf(false, false, rest, source);
    if (auto it = lookup.find(key); it != lookup.end()) return it->second;
    if (!pending.count(key)) {
        if (!MayRasterise()) return std::nullopt;  // asked in a later frame
        const double start = clock();
        pending.emplace(key, Pending{platform.RequestImage(image, rest.x, rest.y), frame});
        spent += clock() - start;
        ++rasterised;
    }
    const std::optional<TextureInfo> made = Made(key, frame);
    if (!made) return std::nullopt;
    return Add(std::move(key), source, false, false, rest, *made);
}

TextureInfo TextureCache::Fetch(CachedImage& link, bool isText, const std::string& source, bool bold, Vec2i size,
                                uint64_t frame, const ImageSource* image, Vec2i rest) {
    const Vec2i previous = link.lastSize;
    link.lastSize = size;
    link.changing = previous == size ? 0 : static_cast<uint8_t>(std::min(link.changing + 1, 2));
    Entry* linked = Linked(link, isText, source, bold);
    if (linked && linked->size == size) {
        linked->lastUsed = frame;
        return linked->texture;
    }
    const auto use = [&](uint32_t index) {
        Entry& e = entries[index];
        e.lastUsed = frame;
        link.entry = index;
        link.generation = e.generation;
        link.awaited = {};
        return e.texture;
    };
    // Growing towards a bigger resting size (two changes in a row: a drawing
    // merely shown smaller asks for nothing more): that picture, scaled down,
    // as soon as it is made; the stand-in below until then.
    const bool growing = image && link.changing >= 2 && rest.x >= size.x && rest.y >= size.y && !(rest == size);
    if (growing && !(linked && linked->size == rest)) {
        if (const std::optional<uint32_t> index = AtRest(source, rest, frame, *image)) return use(*index);
    }
    // Still changing size (an animation): reuse the last picture, drawn scaled.
    if (linked && !(previous == size)) {
        linked->lastUsed = frame;
        return linked->texture;
    }
    std::string key = KeyOf(isText, bold, size, source);
    auto it = lookup.find(key);
    if (it != lookup.end()) return use(it->second);
    if (!linked && link.awaited.x > 0 && !(link.awaited == size) && link.changing >= 2 &&
        CloseInSize(link.awaited, size)) {
        // Growing before anything of it was drawn: the picture already being
        // made, drawn scaled once it comes; asking again at every new size
        // would show nothing until the growth ends. A size changed once (a
        // layout settling: the sky as the camera fits) or by a jump asks
        // anew: a stand-in that big or that far off costs memory and a
        // scaled copy for nothing.
        std::string earlier = KeyOf(isText, bold, link.awaited, source);
        if (auto found = lookup.find(earlier); found != lookup.end()) return use(found->second);
        if (pending.count(earlier)) {
            const std::optional<TextureInfo> made = Made(earlier, frame);
            if (!made) {
                ++deferred;
                return {};
            }
            const uint32_t index = Add(std::move(earlier), source, isText, bold, link.awaited, *made);
            entries[index].standIn = true;
            return use(index);
        }
        link.awaited = {};  // let go meanwhile: ask at this size
    }
    // Pictures come from the platform, which may rasterise them on another
    // thread; texts are made here, within the frame's budget.
    const bool asked = pending.count(key) > 0;
    std::optional<TextureInfo> made;
    if (!asked && !MayRasterise()) {
        made = std::nullopt;
    } else if (isText) {
        const double start = clock();
        made = platform.RenderText(source, size.x, bold);
        spent += clock() - start;
        ++rasterised;
    } else {
        if (!asked) {
            const double start = clock();
            pending.emplace(key, Pending{platform.RequestImage(*image, size.x, size.y), frame});
            spent += clock() - start;
            ++rasterised;
        }
        made = Made(key, frame);
    }
    if (!made) {
        // Not ready: the old picture, scaled, or nothing until it is.
        ++deferred;
        if (linked) {
            linked->lastUsed = frame;
            return linked->texture;
        }
        if (pending.count(key)) link.awaited = size;
        return {};
    }
    return use(Add(std::move(key), source, isText, bold, size, *made));
}

TextureInfo TextureCache::Image(CachedImage& link, const ImageSource& source, Vec2i size, uint64_t frame, Vec2i rest) {
    if (size.x <= 0 || size.y <= 0) return {};
    // A resting size past a few screens is no dialog growing in: not asked for.
    const Vec2i screen = platform.ScreenSize();
    if (int64_t{rest.x} * rest.y > int64_t{SCREENS_HELD} * screen.x * screen.y) rest = {};
    return Fetch(link, false, source.path.empty() ? source.svgText : source.path, false, size, frame, &source, rest);
}

TextureInfo TextureCache::Text(CachedImage& link, const std::string& text, int pixelSize, bool bold, uint64_t frame) {
    if (pixelSize <= 0 || text.empty()) return {};
    return Fetch(link, true, text, bold, {pixelSize, 0}, frame, nullptr);
}

int64_t TextureCache::MaxBytes() const {
    const Vec2i screen = platform.ScreenSize();
    return std::max(MIN_BYTES, int64_t{SCREENS_HELD} * 4 * screen.x * screen.y);
}

void TextureCache::SceneChanged(uint64_t frame) {
    sceneStart = frame;
    sceneSweepAt = frame + SCENE_SETTLE_FRAMES;
}

void TextureCache::Sweep(uint64_t frame) {
    // Pictures asked for and then no longer drawn: the platform lets them go
    // when they are done, without making textures of them.
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->second.lastAsked + 1 < frame) {
            platform.DropImage(it->second.request);
            it = pending.erase(it);
            continue;
        }
        ++it;
    }
    // Stand-ins for a growing drawing, once nothing draws them.
    for (uint32_t i = 0; i < entries.size(); ++i)
        if (entries[i].generation && entries[i].standIn && entries[i].lastUsed < frame) Release(i);
    if (sceneSweepAt && frame >= sceneSweepAt) {
        // The old scene's pictures, not drawn since the new one began.
        sceneSweepAt = 0;
        for (uint32_t i = 0; i < entries.size(); ++i)
            if (entries[i].generation && entries[i].lastUsed < sceneStart) Release(i);
    }
    if (const int64_t bound = MaxBytes(); bytes > bound) {
        // Oldest first, down to three quarters, so that the bound is not hit every frame.
        std::vector<uint32_t> order;
        for (uint32_t i = 0; i < entries.size(); ++i)
            if (entries[i].generation) order.push_back(i);
        std::sort(order.begin(), order.end(),
                  [this](uint32_t a, uint32_t b) { return entries[a].lastUsed < entries[b].lastUsed; });
        for (uint32_t i : order) {
            if (bytes <= bound / 4 * 3 || entries[i].lastUsed >= frame) break;  // never what this frame drew
            Release(i);
        }
    }
    // Once a second is enough to keep the texture count bounded.
    if (frame < lastSweep + 60) return;
    lastSweep = frame;
    for (uint32_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.generation == 0 || e.lastUsed + RELEASE_AFTER_FRAMES > frame) continue;
        Release(i);
    }
}

}  // namespace engine
