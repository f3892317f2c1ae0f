/*
 * Keeps the sign-in wish as an integer preference, where anything above 0 means on; Remember
 * writes 1 or 0 and saves in the same call.
 */
#include "services/SignInPreference.h"

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"

namespace tessera::services {

bool SignInPreference::IsAutomatic() {
    return engine::Prefs::GetInt(core::PlayerPreferences::AUTO_SIGN_IN_GAME_SERVICES,
                                 core::Constants::AUTO_SIGN_IN_GAME_SERVICES_DEFAULT) > 0;
}

void SignInPreference::Remember(bool signedIn) {
    engine::Prefs::SetInt(core::PlayerPreferences::AUTO_SIGN_IN_GAME_SERVICES, signedIn ? 1 : 0);
    engine::Prefs::Save();
}

}  // namespace tessera::services
