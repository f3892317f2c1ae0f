#include "engine/ui/TextCheck.h"

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "engine/Language.h"
#include "engine/ui/Graphic.h"

namespace engine::TextCheck {
namespace {

bool on = false;
std::set<std::string> told;

constexpr float SLACK = 2;  // pixels: rounding, a descender's antialiasing

std::string WithoutTags(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void Tell(const std::string& what, const std::string& text) {
    if (!told.insert(what + text).second) return;
    std::fprintf(stderr, "tessera: text check: %s: \"%s\"\n", what.c_str(), text.c_str());
}

}  // namespace

void Enable(bool enable) {
    on = enable;
    // A message the shown catalogue lacks is shown in English: the template
    // missed it (a text made at run time) or the catalogue is behind.
    Language::SetRecorder(enable ? std::function<void(std::string_view)>([](std::string_view msgid) {
        if (!Language::Translates(msgid)) Tell("a message the " + Language::Current() + " catalogue lacks",
                                               std::string(msgid));
    })
                                 : nullptr);
}
bool Enabled() { return on; }
int Findings() { return static_cast<int>(told.size()); }

void See(const Text& text, Vec2 block, Vec2 box) {
    const std::string& shown = text.GetText();
    if (shown.empty()) return;
    if (block.x > box.x + SLACK || block.y > box.y + SLACK)
        Tell("overflows its box (" + std::to_string(static_cast<int>(block.x)) + "x" +
                 std::to_string(static_cast<int>(block.y)) + " px in " + std::to_string(static_cast<int>(box.x)) + "x" +
                 std::to_string(static_cast<int>(box.y)) + ")",
             shown);
    if (text.verbatim || Language::Current() != Language::PSEUDO) return;
    // Every letter of a message is accented in the pseudo-language: a plain
    // one came past the catalogue.
    const std::string words = WithoutTags(shown);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        if (letter(words[i]) && letter(words[i + 1])) {
            Tell("words past the catalogue", shown);
            return;
        }
    }
}

}  // namespace engine::TextCheck
