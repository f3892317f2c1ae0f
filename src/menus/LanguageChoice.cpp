/*
 * Gathers candidate language codes in order of precedence, lets the engine pick one and switches
 * to it. A pick from the settings skips that list and is stored as a packed integer, which Apply
 * unpacks at the next start.
 */
#include "menus/LanguageChoice.h"

#include <cstdio>

#include "core/PlayerPreferences.h"
#include "engine/Language.h"
#include "engine/Prefs.h"

namespace menus::LanguageChoice {
namespace {

// Reports a refused language and returns normally, so neither caller learns of the failure.
void Speak(const std::string& code) {
    std::string why;
    if (!engine::Language::Use(code, why)) std::fprintf(stderr, "tessera: %s\n", why.c_str());
}

}  // namespace

void Apply(const std::string& setUp, const std::vector<std::string>& systemLocales) {
    namespace L = engine::Language;
    // 0 stands in when no choice was stored; an empty code adds no candidate below.
    const std::string chosen = L::Unpacked(engine::Prefs::GetInt(core::PlayerPreferences::LANGUAGE, 0));
    std::vector<std::string> wanted;
    if (!setUp.empty()) wanted.push_back(setUp);
    if (!chosen.empty()) wanted.push_back(chosen);
    L::Environment env = L::FromProcess();
    env.preferred = systemLocales;
    for (std::string& code : L::Wanted(env)) wanted.push_back(std::move(code));
    Speak(L::Choose(wanted));
}

void Choose(const std::string& code) {
    engine::Prefs::SetInt(core::PlayerPreferences::LANGUAGE, engine::Language::Packed(code));
    engine::Prefs::Save();  // a failed save is told by the home screen's save-problem message
    Speak(code);
}

}  // namespace menus::LanguageChoice
