#pragma once
// Which language the game speaks: the one chosen in the settings, kept with
// the preferences, else the system's.
#include <string>
#include <vector>

namespace menus::LanguageChoice {

// At start. `systemLocales` are the platform's preferred locales (after the
// environment's). A catalogue that cannot be used is told on standard error
// and English is shown.
void Apply(const std::vector<std::string>& systemLocales);
// From the settings: stores the choice and speaks it from now on; texts already
// made keep their words until their screen is built again.
void Choose(const std::string& code);

}  // namespace menus::LanguageChoice
