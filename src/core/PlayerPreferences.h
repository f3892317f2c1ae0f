#pragma once
// Keys of the stored preferences (defaults are in Constants).
#include <string>
#include <string_view>

namespace core {

struct PlayerPreferences {
    static constexpr const char* SOUND = "SOUND";
    static constexpr const char* FRAME_RATE = "FRAME_RATE";
    static constexpr const char* PAUSE_WITH_BACK_BUTTON = "PAUSE_WITH_BACK_BUTTON";
    static constexpr const char* FIRST_TIME_PLAY = "FIRST_TIME_PLAY";
    static constexpr const char* LOCK_SCREEN_ROTATION = "LOCK_SCREEN_ROTATION";
    static constexpr const char* SHOW_BLOCK_CLUE = "SHOW_BLOCK_CLUE";
    static constexpr const char* SHOW_IN_GAME_HUD = "SHOW_IN_GAME_HUD";
    static constexpr const char* SHOW_BLOCK_SHADOW = "SHOW_BLOCK_SHADOW";
    static constexpr const char* AUTO_SIGN_IN_GAME_SERVICES = "AUTO_SIGN_IN_GAME_SERVICES";
    // One tap lifts a piece and the next puts it down, for hands that cannot drag.
    static constexpr const char* TAP_TO_PICK_UP = "TAP_TO_PICK_UP";
    // Still backgrounds, no swaying, short transitions.
    static constexpr const char* LESS_MOTION = "LESS_MOTION";
    // The language chosen in the settings, as engine::Language::Packed; 0 or none: the system's.
    static constexpr const char* LANGUAGE = "LANGUAGE";

    // The picture colour of a board: board name + "_Color", e.g. "Board_7_Color".
    static std::string BoardColor(std::string_view boardName) { return std::string(boardName) + "_Color"; }
};

}  // namespace core
