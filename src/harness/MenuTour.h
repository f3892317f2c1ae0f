#pragma once
// --tour: walks the game as a child would, through the real touch path: the
// home screen, a mode, the next page of boards, back to the board's page, the
// board, the level played by itself, the completed dialog's menu button back
// to the board selection, and home again.
//
// With more than one lap it plays a level a lap, the boards one after another
// (each finished board unlocks the next): after every other level it goes on
// by the completed dialog's next button, after the rest the whole way home and
// back, as a child would do both. A long run in one process is what shows
// whether memory stays flat.
//
// Touches go to the options' sink (a scripted finger the engine reads, or a
// real mouse), the same way as the level's self-play sends its own; the level
// is played by that self-play, so an Autoplay must live beside the tour.
#include <functional>
#include <optional>
#include <string>

#include "core/LevelMode.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "harness/TouchSink.h"

namespace engine {
class GameObject;
}

namespace harness {

class MenuTour {
public:
    static constexpr float STEP_TIME = 60;        // seconds of game time for a menu step to arrive
    static constexpr float LEVEL_TIME = 20 * 60;  // for the level to be played and its dialog to come
    static constexpr float SETTLE_TIME = 0.4f;    // a child looks before touching
    // Home at the end is looked at a while: the tour ends on the home screen
    // settled, its start-up done and the last scene's pictures let go.
    static constexpr float HOME_LOOK_TIME = 2;

    struct Options {
        core::LevelMode mode = core::LevelMode::Normal;
        int board = 0;
        bool stopAtResult = false;  // end once the last completed dialog is up, instead of going home
        int laps = 1;               // levels played, one a lap
        TouchSink touches{};        // where its finger goes
    };

    explicit MenuTour(Options options);

    // After each frame: 0 once home again (or at the completed dialog, when
    // asked to stop there), 1 when a step did not arrive in time; nothing
    // while the tour goes on.
    std::optional<int> Step();
    // What the tour is doing, or what did not arrive.
    const std::string& Doing() const { return doing; }
    // Laps whose level was completed; the board the current lap plays.
    int LapsDone() const { return lapsDone; }
    int Board() const { return board; }

private:
    enum class Stage {
        Home,          // on the home screen, with the mode's page shown
        ModePage,      // the strip glides to the mode's page
        ChooseMode,    // the mode is pressed
        NextPage,      // the board selection has come; the next page is asked for
        BoardsPage,    // back to the page of the board
        ChooseBoard,   // the board is pressed
        Level,         // the level plays itself until its completed dialog is up
        NextLevel,     // the dialog's next button was pressed: the next board's level comes
        Selection,     // back on the board selection by the dialog's menu button
        HomeAgain,     // the home button leads home
        Done,
    };

    // Down now, up at the next frame: a short tap on the middle of the object.
    void Tap(engine::GameObject* object);
    void Enter(Stage next, const char* what, float limit = STEP_TIME);
    bool Settled() const;
    // The completed dialog of this lap's level is up: on by its next button, or by its menu button.
    void LeaveCompletedDialog();

    Options options;
    Stage stage = Stage::Home;
    std::string doing;
    float deadline = 0;
    float arrivedAt = -1;  // when the current stage's screen was first seen ready
    bool fingerDown = false;
    bool tapped = false;   // this stage's touch was made
    int lapsDone = 0;
    int board = 0;
    const void* finishedGame = nullptr;  // the level whose dialog the next button left
};

}  // namespace harness
