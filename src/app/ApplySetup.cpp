/*
 * Carries the optional fields of a setup into the global grown-up rules, the application's close
 * permission and the preferences.
 */
#include "app/ApplySetup.h"

#include "core/GrownUpRules.h"
#include "core/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/Language.h"
#include "engine/Prefs.h"

namespace app {

void ApplySetup(const Setup& setup) {
    using P = core::PlayerPreferences;
    // A missing field resets its rule to the default, so nothing lingers from an earlier call.
    core::GrownUpRules::noQuitting = setup.noQuitting.value_or(false);
    core::GrownUpRules::settingsLocked = setup.settingsLocked.value_or(false);
    core::GrownUpRules::offeredModes = setup.modes.value_or(0xF);
    engine::Application::SetCloseAllowed(!core::GrownUpRules::noQuitting);
    const auto override = [](const char* key, const std::optional<bool>& value) {
        // A missing value, unlike false, leaves the player's own preference in force.
        if (value) engine::Prefs::Override(key, *value ? 1 : 0);
    };
    override(P::SOUND, setup.sound);
    override(P::TAP_TO_PICK_UP, setup.tapToPickUp);
    override(P::LESS_MOTION, setup.lessMotion);
    // As if chosen in the settings (before the language is applied at start).
    if (setup.language) engine::Prefs::Override(P::LANGUAGE, engine::Language::Packed(*setup.language));
}

}  // namespace app
