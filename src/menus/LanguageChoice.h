#pragma once
// Which language the game speaks: the one chosen in the settings, kept with
// the preferences, else the system's.
#include <string>
#include <vector>

namespace menus::LanguageChoice {

// At start. `setUp` is the language a grown-up set for the machine (it wins
// over the child's choice, as the other set-up keys do), `systemLocales` the
// platform's preferred locales (after the environment's). A catalogue that
// cannot be used is told on standard error and English is shown.
void Apply(const std::string& setUp, const std::vector<std::string>& systemLocales);
// From the settings: stores the choice and speaks it from now on; texts already
// made keep their words until their screen is built again.
void Choose(const std::string& code);

}  // namespace menus::LanguageChoice
