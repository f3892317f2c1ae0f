// Keys and game controllers through the SDL backend: SDL's own events in,
// the game's keys out; a virtual controller stands for a real one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/sdl/SdlPlatform.h"

namespace {

using engine::Key;
using engine::PlatformEvent;
using engine::PointerPhase;

// The part of a platform event these tests compare. The defaulted equality lets whole vectors of
// them be checked in one go, so a missing, extra or misordered event fails a test.
struct Seen {
    PlatformEvent::Kind kind;
    Key key;
    PointerPhase phase;
    bool operator==(const Seen&) const = default;
};

// Each test gets its own offscreen platform. Input goes in through PushKey or a virtual joystick's
// state, and comes out through Poll as the events the game would receive.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::sdl::SdlOptions options;
        options.offscreen = true;
        options.width = 320;
        options.height = 180;
        options.assetsDir = TESSERA_ASSETS_DIR;
        options.dataDir = (std::filesystem::temp_directory_path() / "tessera_sdl_controls").string();
        platform = std::make_unique<engine::sdl::SdlPlatform>(options);
        Poll();  // whatever start-up said
    }
    void TearDown() override {
        for (const int index : attached) SDL_JoystickDetachVirtual(index);
        platform.reset();
    }
    // Drains the platform's events and keeps key, back and controller-gone ones in order, so other
    // kinds can't upset the exact comparisons. Only Key events keep their own key and phase; the
    // other two get Key::Count and Down as fixed fillers, which expected values must repeat.
    std::vector<Seen> Poll() {
        std::vector<PlatformEvent> out;
        platform->PollEvents(out);
        std::vector<Seen> seen;
        for (const PlatformEvent& e : out)
            if (e.kind == PlatformEvent::Kind::Key || e.kind == PlatformEvent::Kind::Back ||
                e.kind == PlatformEvent::Kind::ControllerGone)
                seen.push_back({e.kind, e.kind == PlatformEvent::Kind::Key ? e.key : Key::Count,
                                e.kind == PlatformEvent::Kind::Key ? e.phase : PointerPhase::Down});
        return seen;
    }
    // Only the type, key symbol and modifiers are filled in; the rest of the event stays zero. It
    // waits in SDL's queue until the next Poll.
    static void PushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // A controller plugged in: opened by the backend when it hears of it.
    SDL_Joystick* Plug() {
        // The last argument asks for no hats, so the D-pad is driven through the button indices.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        attached.push_back(index);
        // The test needs a handle of its own to set buttons and axes on the virtual device.
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        // Lets the backend handle the arrival and drops what it reports, so the next Poll holds
        // only what the test does.
        Poll();
        return stick;
    }
    static Seen Down(Key k) { return {PlatformEvent::Kind::Key, k, PointerPhase::Down}; }
    static Seen Up(Key k) { return {PlatformEvent::Kind::Key, k, PointerPhase::Up}; }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    std::vector<int> attached;
};

TEST_F(ControlsTest, KeysBecomeTheGamesKeys) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Key expected;
    };
    // Tab appears twice: the modifier alone decides between Next and Previous.
    const Case cases[] = {{SDLK_LEFT, 0, Key::Left},   {SDLK_RIGHT, 0, Key::Right},         {SDLK_UP, 0, Key::Up},
                          {SDLK_DOWN, 0, Key::Down},   {SDLK_TAB, 0, Key::Next},            {SDLK_TAB, KMOD_LSHIFT, Key::Previous},
                          {SDLK_RETURN, 0, Key::Press}, {SDLK_SPACE, 0, Key::Press},         {SDLK_r, 0, Key::Turn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        PushKey(c.key, true, c.mod);
        PushKey(c.key, false, c.mod);
        EXPECT_EQ(Poll(), (std::vector<Seen>{Down(c.expected), Up(c.expected)}));
    }
    PushKey(SDLK_ESCAPE, true);
    EXPECT_EQ(Poll(), (std::vector<Seen>{{PlatformEvent::Kind::Back, Key::Count, PointerPhase::Down}}));
}

TEST_F(ControlsTest, SeveralControllersActAsOneAndAnUnpluggedOneLetsGo) {
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    ASSERT_TRUE(first && second);
    struct Case {
        SDL_Joystick* stick;
        int button;
        Key expected;
    };
    // Both sticks send A, and X and Y both mean Turn, so the expected key depends on the button
    // and not on which controller it came from.
    for (const Case c : {Case{first, SDL_CONTROLLER_BUTTON_A, Key::Press}, Case{second, SDL_CONTROLLER_BUTTON_A, Key::Press},
                         Case{second, SDL_CONTROLLER_BUTTON_X, Key::Turn}, Case{first, SDL_CONTROLLER_BUTTON_Y, Key::Turn},
                         Case{first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                         Case{second, SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}}) {
        SDL_JoystickSetVirtualButton(c.stick, c.button, 1);
        // Polling between press and release matters: a virtual button is a state, and setting it
        // back before SDL looks would leave no change to report.
        EXPECT_EQ(Poll(), (std::vector<Seen>{Down(c.expected)})) << c.button;
        SDL_JoystickSetVirtualButton(c.stick, c.button, 0);
        EXPECT_EQ(Poll(), (std::vector<Seen>{Up(c.expected)})) << c.button;
    }
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    EXPECT_EQ(Poll(), (std::vector<Seen>{{PlatformEvent::Kind::Back, Key::Count, PointerPhase::Down}}));
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 0);
    // Takes the release of B out of the way of the stick checks below.
    Poll();
    // The stick: past half way is a press of that arrow, back near the middle lets go; a small push is nothing.
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(Poll(), (std::vector<Seen>{Down(Key::Right)}));
    // 14000 of 32767 is about 43 percent: too little to start a press, yet enough to keep one.
    // With a single mark at half way, Right would be let go here.
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 14000);
    EXPECT_TRUE(Poll().empty()) << "between the two marks it stays pushed";
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(Poll(), (std::vector<Seen>{Up(Key::Right)}));
    // Unplugged while A is down: every key it could hold is let go, and the game is told.
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    // The backend has to see A go down first, or there would be nothing held to let go.
    Poll();
    SDL_JoystickClose(first);
    SDL_JoystickDetachVirtual(attached.front());
    // The first controller is already detached, so TearDown must not find its index in the list.
    attached.erase(attached.begin());
    const std::vector<Seen> gone = Poll();
    // Stops the test here when nothing came, since back() on an empty vector is undefined.
    ASSERT_FALSE(gone.empty());
    // The notice comes last, after the releases. Press is only searched for, because other keys
    // may be released along with it.
    EXPECT_EQ(gone.back().kind, PlatformEvent::Kind::ControllerGone);
    EXPECT_NE(std::find(gone.begin(), gone.end(), Up(Key::Press)), gone.end());
}

}  // namespace
