#pragma once

namespace tessera::services {

// The remembered wish to be signed in (AUTO_SIGN_IN_GAME_SERVICES): on once a
// sign-in succeeded, off after a sign-out, read at start to sign in by itself.
class SignInPreference {
public:
    static bool IsAutomatic();
    // Stored at once, for the home screen's signed-in-changed handler.
    static void Remember(bool signedIn);
};

}  // namespace tessera::services
