/*
 * Gathers compile-time values that several parts of the game must agree on: block geometry, frame
 * rates, preference defaults, scene names and resource folders. It holds no state and needs no
 * instance. A preference default is passed along with its key from PlayerPreferences when the
 * value is read, as AudioManager does for SOUND.
 */
#pragma once
// The game's shared constants.
#include <array>
#include <cstdint>

#include "core/HexColor.h"

namespace core {

struct Constants {
    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr float BLOCK_SIZE = 0.8f;
    // BLOCK_SIZE times PIXELS_PER_UNIT, 0.8 * 100 = 80, written out as an integer. Change the
    // three together, and CELL in PictureArt.h with them, which uses the same 80 units per cell.
    static constexpr int BLOCK_SIZE_PIXELS = 80;
    static constexpr int MAX_SORTING_ORDER = 30000;
    static constexpr int HIGHER_FRAMERATE = 60;
    static constexpr int LOWER_FRAMERATE = 30;
    static constexpr float BUTTON_SCALE_SPEED = 0.15f;
    static constexpr float BUTTON_SQUEEZE_SCALE = 0.8f;
    static constexpr int REWARD_COINS = 50;  // coins for one rewarded advertisement

    // Stored preference defaults.
    static constexpr int SOUND_DEFAULT = 1;
    // Holds the rate itself, 60, rather than a 0 or 1 switch.
    static constexpr int FRAME_RATE_DEFAULT = HIGHER_FRAMERATE;
    static constexpr int PAUSE_WITH_BACK_BUTTON_DEFAULT = 0;
    static constexpr int FIRST_TIME_PLAY_DEFAULT = 1;
    static constexpr int LOCK_SCREEN_ROTATION_DEFAULT = 1;
    static constexpr int SHOW_BLOCK_CLUE_DEFAULT = 1;
    static constexpr int SHOW_IN_GAME_HUD_DEFAULT = 1;
    static constexpr int SHOW_BLOCK_SHADOW_DEFAULT = 0;
    static constexpr int AUTO_SIGN_IN_GAME_SERVICES_DEFAULT = 0;
    static constexpr int TAP_TO_PICK_UP_DEFAULT = 0;
    // Motion::Less tests for a value above 0, so this default keeps transitions at full length;
    // with 1 a 2 second transition would take 0.5.
    static constexpr int LESS_MOTION_DEFAULT = 0;

    // Clockwise quarter turns of a piece.
    enum AngleIndex : int32_t { ANGLE_0 = 0, ANGLE_90 = 1, ANGLE_180 = 2, ANGLE_270 = 3 };

    // The order in which the board picture cycles its colour.
    static constexpr std::array<HexColor, 12> HexColors = {
        HexColor::Yellow,    HexColor::Orange, HexColor::Brown,     HexColor::Red,
        HexColor::LightPink, HexColor::DarkPink, HexColor::Purple,  HexColor::Turquoise,
        HexColor::Blue,      HexColor::LightGreen, HexColor::DarkGreen, HexColor::None,
    };

    struct SceneName {
        static constexpr const char* MainMenu = "MainMenu";
        static constexpr const char* SelectBoard = "SelectBoard";
        static constexpr const char* BlockGame = "BlockGame";
    };

    // Each folder ends in a slash, so a name can be appended directly.
    struct ResourceAddress {
        static constexpr const char* Solutions = "Solutions/";
        static constexpr const char* Boards = "Boards/";
        static constexpr const char* VFX = "VFX/";
        static constexpr const char* UIBoards = "UI/Boards/";
        static constexpr const char* UIDialogs = "UI/Dialogs/";
    };

    // Pool ids of the effect templates.
    enum ObjectToSpawn : int32_t { Bubble = 0, BubbleBurst = 1, Balloon = 2, BalloonBurst = 3, Square = 4 };
};

}  // namespace core
