/*
 * Splits tagged label text into runs that share one size, weight and colour. ParseRichText() scans
 * once, gathering plain characters until ReadTag() recognises a tag, then closes the current run
 * and changes the style for what follows. Sizes and colours are kept on separate stacks and bold
 * in a counter, so tags of different kinds may close in any order. A tag left open applies to the
 * end of the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

enum class TagKind { None, SizeOpen, SizeClose, ColorOpen, ColorClose, BoldOpen, BoldClose };

// The length counts both angle brackets; size and color are filled for their opening tags.
struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    int size = 0;
    Color color;
};

bool ParseHex(std::string_view s, Color& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end pointer
    // must be checked too: "12345G" fails here.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF, which reads as 1, 0.502, 0, 1.
    if (s.size() == 6) v = (v << 8) | 0xFF;
    out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    return true;
}

// The tag starting at text[0] ('<'), or kind None.
Tag ReadTag(std::string_view text) {
    // The nearest '>' ends the candidate. In "a < b <b>" the first '<' yields the body " b <b",
    // which matches nothing, and the real tag is found when the scan reaches it.
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view body = text.substr(1, close - 1);
    Tag t;
    t.length = close + 1;
    if (body == "/size") t.kind = TagKind::SizeClose;
    else if (body == "/color") t.kind = TagKind::ColorClose;
    else if (body == "b") t.kind = TagKind::BoldOpen;
    else if (body == "/b") t.kind = TagKind::BoldClose;
    else if (body.starts_with("size=")) {
        const std::string_view n = body.substr(5);
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), t.size);
        // The number must fill the rest of the tag and be positive, so "size=12px" and "size=0"
        // stay visible text.
        if (ec != std::errc() || p != n.data() + n.size() || t.size <= 0) return {};
        t.kind = TagKind::SizeOpen;
    } else if (body.starts_with("color=#")) {
        if (!ParseHex(body.substr(7), t.color)) return {};
        t.kind = TagKind::ColorOpen;
    }
    return t;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, int baseSize, bool baseBold) {
    std::vector<TextRun> runs;
    // The base size is never popped, because a size close counts as unusable when one entry is
    // left; back() is therefore always valid. The colour stack may be empty, meaning the run has
    // no colour of its own.
    std::vector<int> sizes{baseSize};
    std::vector<Color> colors;
    int boldDepth = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r;
        r.text = std::move(pending);
        r.size = sizes.back();
        r.bold = baseBold || boldDepth > 0;
        r.hasColor = !colors.empty();
        if (r.hasColor) r.color = colors.back();
        runs.push_back(std::move(r));
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const Tag t = ReadTag(text.substr(i));
            // A closing tag with nothing open is shown as written.
            const bool usable = t.kind != TagKind::None &&
                                !(t.kind == TagKind::SizeClose && sizes.size() == 1) &&
                                !(t.kind == TagKind::ColorClose && colors.empty()) &&
                                !(t.kind == TagKind::BoldClose && boldDepth == 0);
            if (usable) {
                // Must come before the style changes, since the gathered text belongs to the old
                // style: "a<b>c</b>" gives a plain "a" and a bold "c".
                flush();
                switch (t.kind) {
                    case TagKind::SizeOpen: sizes.push_back(t.size); break;
                    case TagKind::SizeClose: sizes.pop_back(); break;
                    case TagKind::ColorOpen: colors.push_back(t.color); break;
                    case TagKind::ColorClose: colors.pop_back(); break;
                    case TagKind::BoldOpen: ++boldDepth; break;
                    case TagKind::BoldClose: --boldDepth; break;
                    case TagKind::None: break;
                }
                i += t.length;
                continue;
            }
        }
        // An unusable tag gives up just its '<' here; scanning resumes at the next character.
        pending += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Size 1 and no bold are arbitrary, as the text alone is used.
    for (const TextRun& r : ParseRichText(text, 1, false)) out += r.text;
    return out;
}

}  // namespace engine
