#pragma once
// The dialog that tells the player something they must know: a title and a
// line of text, and a close button.
#include "engine/ui/Graphic.h"
#include "engine/Language.h"
#include "ui/BaseDialog.h"

namespace ui {

class MessageDialog : public BaseDialog {
public:
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
};

// Every message the game shows, title and text, word for word.
struct Messages {
    static constexpr const char* ERROR_TITLE = engine::Msg("ERROR");
    static constexpr const char* LOG_IN_FAILED = engine::Msg("LOG IN FAILED. CHECK YOUR INTERNET CONNECTION.");
    static constexpr const char* SAVED_TITLE = engine::Msg("Information");
    static constexpr const char* GAME_SAVED = engine::Msg("GAME HAS BEEN SUCCESSFULLY SAVED.");
    // When the stored progress could not be read, saving would overwrite it
    // with less: nothing is written, and the player is not told it was.
    static constexpr const char* GAME_NOT_SAVED = engine::Msg("THE GAME COULD NOT BE SAVED. PLAYING GOES ON AS BEFORE.");
    static constexpr const char* INFORMATION_TITLE = engine::Msg("INFORMATION");
    static constexpr const char* LOG_IN_REQUIRED = engine::Msg("LOG IN REQUIRED.");
    static constexpr const char* REWARDED_AD_NOT_AVAILABLE =
        engine::Msg("REWARDED AD IS NOT AVAILABLE. PLEASE CHECK YOUR INTERNET CONNECTION.");
};

}  // namespace ui
