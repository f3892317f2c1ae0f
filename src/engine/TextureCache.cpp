#include "engine/TextureCache.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& e : entries)
        if (e.generation && e.texture.Valid()) platform.ReleaseTexture(e.texture.id);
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

TextureInfo TextureCache::Fetch(CachedImage& link, bool isText, const std::string& source, bool bold, Vec2i size,
                                uint64_t frame, const ImageSource* image) {
    const Vec2i previous = link.lastSize;
    link.lastSize = size;
    Entry* linked = Linked(link, isText, source, bold);
    if (linked && linked->size == size) {
        linked->lastUsed = frame;
        return linked->texture;
    }
    // Still changing size (an animation): reuse the last picture, drawn scaled.
    if (linked && !(previous == size)) {
        linked->lastUsed = frame;
        return linked->texture;
    }
    std::string key;
    key.reserve(source.size() + 24);
    key += isText ? (bold ? "B|" : "T|") : "I|";
    key += std::to_string(size.x);
    key += 'x';
    key += std::to_string(size.y);
    key += '|';
    key += source;
    auto it = lookup.find(key);
    uint32_t index;
    if (it != lookup.end()) {
        index = it->second;
    } else {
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
        e.texture = isText ? platform.RenderText(source, size.x, bold) : platform.LoadImage(*image, size.x, size.y);
        lookup.emplace(std::move(key), index);
    }
    Entry& e = entries[index];
    e.lastUsed = frame;
    link.entry = index;
    link.generation = e.generation;
    return e.texture;
}

TextureInfo TextureCache::Image(CachedImage& link, const ImageSource& source, Vec2i size, uint64_t frame) {
    if (size.x <= 0 || size.y <= 0) return {};
    return Fetch(link, false, source.path.empty() ? source.svgText : source.path, false, size, frame, &source);
}

TextureInfo TextureCache::Text(CachedImage& link, const std::string& text, int pixelSize, bool bold, uint64_t frame) {
    if (pixelSize <= 0 || text.empty()) return {};
    return Fetch(link, true, text, bold, {pixelSize, 0}, frame, nullptr);
}

void TextureCache::Sweep(uint64_t frame) {
    // Once a second is enough to keep the texture count bounded.
    if (frame < lastSweep + 60) return;
    lastSweep = frame;
    for (uint32_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.generation == 0 || e.lastUsed + RELEASE_AFTER_FRAMES > frame) continue;
        if (e.texture.Valid()) platform.ReleaseTexture(e.texture.id);
        lookup.erase(e.key);
        // Assigning a fresh Entry would keep the strings' buffers (a whole SVG
        // text each) for the slot's next user: give them back.
        std::string().swap(e.key);
        std::string().swap(e.source);
        e = Entry{};
        freeEntries.push_back(i);
    }
}

}  // namespace engine
