// tessera: the program. Reads the command line, maps it onto the platform's
// options, makes the services, wires the scenes and the automatic players its
// flags ask for, and runs frames until the window closes (or the run is over).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/ApplySetup.h"
#include "app/CommandLine.h"
#include "app/FrameProfile.h"
#include "app/RunServices.h"
#include "app/SceneRegistry.h"
#include "core/PlayerPreferences.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Language.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/ui/TextCheck.h"
#include "engine/sdl/RealPointer.h"
#include "engine/sdl/SdlPlatform.h"
#include "harness/Autoplay.h"
#include "harness/DemoPlayer.h"
#include "harness/HomePresser.h"
#include "harness/LevelLauncher.h"
#include "harness/MenuTour.h"
#include "harness/ScriptedInput.h"
#include "menus/LanguageChoice.h"
#include "menus/MyPictures.h"
#include "menus/PictureFolder.h"
#include "services/DataFolderLock.h"
#include "services/PlatformServices.h"

namespace {

constexpr double MEGABYTE = 1024.0 * 1024.0;

// The game's files are found from where the program itself lies, so an
// installed copy runs from any folder and never reads a source tree: beside it
// (the build tree links them there), or in the installed share folder.
std::vector<std::filesystem::path> AssetPlaces() {
#ifdef TESSERA_ASSETS_AT
    return {TESSERA_ASSETS_AT};  // a build whose files always lie in one place (the browser's)
#else
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return {exe.parent_path() / "assets", exe.parent_path() / "../share/tessera/assets"};
#endif
}

std::optional<std::string> FindAssets() {
    std::error_code error;
    for (const auto& place : AssetPlaces())
        if (std::filesystem::is_directory(place / "boards", error)) return place.lexically_normal().string();
    return std::nullopt;
}

// The compiled catalogues: beside the program in the build tree, under
// share/locale when installed, else beside the assets folder (the browser's
// preloaded files, where there is no program file to start from).
std::string FindLocale(const std::string& assets) {
    std::error_code error;
    std::vector<std::filesystem::path> places;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) places = {exe.parent_path() / "locale", exe.parent_path() / "../share/locale"};
    places.push_back(std::filesystem::path(assets) / "../locale");
    for (const auto& place : places)
        if (std::filesystem::is_directory(place, error)) return place.lexically_normal().string();
    return places.front().lexically_normal().string();
}

// A fresh folder under the system's temporary one, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "tessera-demo-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

// --- option mapping

// The machine's settings file, then the user's, then the flags: each later one wins key by key.
app::Setup SetupOf(const app::AppOptions& options) {
    std::vector<std::string> setupProblems;
    app::Setup setup = app::ReadSetup(setupProblems);
    for (const std::string& problem : setupProblems) std::fprintf(stderr, "tessera: %s\n", problem.c_str());
    setup.Take(options.setup);
    if (options.fullscreen) setup.fullscreen = options.fullscreen;
    return setup;
}

// The run's data folder: --data-dir, the player's own, or for a demo without
// --data-dir a folder of its own (in scratch), gone at exit; none when that
// cannot be made.
std::optional<std::string> DataDirOf(const app::AppOptions& options, std::optional<ScratchFolder>& scratch) {
    if (options.KeepsPlayersProgress()) return options.dataDir;
    scratch.emplace();
    if (scratch->Path().empty()) {
        std::fprintf(stderr, "tessera: no folder for the demo's results: give one with --data-dir\n");
        return std::nullopt;
    }
    // A saved picture it plays is read from the player's own folder, as a copy.
    if (!options.picture.empty()) {
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(engine::DataFolder::Default()) / menus::PictureFolder::FOLDER,
                              std::filesystem::path(scratch->Path()) / menus::PictureFolder::FOLDER,
                              std::filesystem::copy_options::recursive, error);
    }
    return scratch->Path();
}

engine::sdl::SdlOptions PlatformOptions(const app::AppOptions& options, const app::Setup& setup,
                                        const std::string& assets, const std::string& dataDir) {
    engine::sdl::SdlOptions platform;
    platform.offscreen = options.offscreen;
    platform.fixedStep = options.fixedStep;
    platform.fullscreen = setup.fullscreen.value_or(false);
    platform.keepFrames = !options.screenshot.empty();
    if (options.size) std::tie(platform.width, platform.height) = *options.size;
    platform.assetsDir = assets;
    platform.dataDir = dataDir;
    platform.renderer = static_cast<engine::sdl::SdlOptions::Renderer>(options.renderer);
    return platform;
}

core::LevelMode Mode(const app::AppOptions& options) { return static_cast<core::LevelMode>(options.mode.value_or(0)); }

// --- services

// The cloud and advertising platforms; none (and the reason said) when they
// cannot be made: without them nothing would be kept, better not to play at all.
std::unique_ptr<tessera::services::PlatformServices> MakeServices(const app::AppOptions& options,
                                                                  const std::string& dataDir,
                                                                  const std::string& assets) {
    std::string error;
    auto services = tessera::services::PlatformServices::Create(
        {dataDir, assets + "/config/services.json", options.adsFail}, error);
    if (!services) std::fprintf(stderr, "tessera: %s\n", error.c_str());
    return services;
}

// --- the automatic players

// What plays the game by itself in this run, as its flags ask: the level's
// demo, the tour, and the finger both touch with.
struct Players {
    std::unique_ptr<engine::sdl::RealPointer> realMouse;
    harness::TouchSink touches;
    harness::DemoPlayer::Way way = harness::DemoPlayer::Way::Drag;  // --input
    harness::DemoPlayer::KeySink keys;
    std::optional<harness::Autoplay> autoplay;  // the tour's levels play themselves
    std::optional<harness::MenuTour> tour;
};

// How the automatic player plays (--input): its keys, its controller's buttons
// and its taps enter as the system's own events offscreen, and through the X
// server with the real mouse, so they take the way a child's take.
bool ChooseWay(const app::AppOptions& options, engine::sdl::SdlPlatform& window, Players& players) {
    using Way = harness::DemoPlayer::Way;
    engine::sdl::RealPointer* pointer = players.realMouse.get();
    switch (options.input) {
        case 1:  // the keyboard
            players.way = Way::Keys;
            if (pointer)
                players.keys = [pointer](engine::Key key, bool down) { pointer->Key(key, down); };
            else
                players.keys = [&window](engine::Key key, bool down) { window.PushKey(key, down); };
            return true;
        case 2: {  // a game controller
            std::string why;
            if (!window.AttachVirtualController(why)) {
                std::fprintf(stderr, "tessera: %s\n", why.c_str());
                return false;
            }
            players.way = Way::Keys;
            players.keys = [&window](engine::Key key, bool down) { window.PressVirtualButton(key, down); };
            return true;
        }
        case 3:  // taps alone
            players.way = Way::Taps;
            engine::Prefs::Override(core::PlayerPreferences::TAP_TO_PICK_UP, 1);
            if (!pointer)
                players.touches = [&window](engine::PointerPhase phase, engine::Vec2 screen) {
                    window.PushTouch(phase, screen);
                };
            return true;
        default: return true;
    }
}

// Call once the engine runs: a scripted finger is one of its input sources.
bool MakePlayers(const app::AppOptions& options, engine::sdl::SdlPlatform& window, Players& players) {
    if (options.realMouse) {
        std::string why;
        if (!(players.realMouse = engine::sdl::RealPointer::Open(why))) {
            std::fprintf(stderr, "tessera: %s\n", why.c_str());
            return false;
        }
        // The automatic player's touches (and the tour's) become real pointer moves and presses.
        players.touches = [&window, pointer = players.realMouse.get()](engine::PointerPhase phase, engine::Vec2 screen) {
            pointer->Touch(phase, window.ScreenToDesktop(screen));
        };
    } else if (options.demo || options.tour) {
        players.touches = harness::ScriptedInput::Install()->Sink();
    }
    if (!ChooseWay(options, window, players)) return false;
    if (options.tour) {
        players.autoplay.emplace(players.touches, players.way, players.keys);
        players.tour.emplace(harness::MenuTour::Options{Mode(options), options.board.value_or(0), options.tourToResult,
                                                        options.laps.value_or(1), players.touches});
    }
    return true;
}

// Another copy plays on the data folder: say so in the window until it is
// closed (a scripted run: for its frames), and end with status 3.
int RunAlreadyOpen(std::unique_ptr<engine::sdl::SdlPlatform> platform, const app::AppOptions& options,
                   const app::Setup& setup, const std::string& assets) {
    const std::vector<std::string> locales = platform->PreferredLocales();
    engine::Engine engine(std::move(platform));
    engine::Language::SetFolder(FindLocale(assets));
    menus::LanguageChoice::Apply(setup.language.value_or(""), locales);
    app::RegisterScenes();
    engine::Scenes::Load(app::ALREADY_OPEN_SCENE);
    // Offscreen nobody can close it: a few frames for the picture, then out.
    const uint64_t frames = options.frames > 0 ? static_cast<uint64_t>(options.frames) : options.offscreen ? 30 : 0;
    while (!engine.ShouldQuit() && (frames == 0 || engine.FrameCount() < frames)) engine.RunFrame();
    if (!options.screenshot.empty()) engine.GetPlatform().SaveScreenshot(options.screenshot);
    return 3;
}

harness::LevelLauncher::Options LauncherOptions(const app::AppOptions& options, const Players& players) {
    // A run that plays by itself ends with its level: offscreen, or through the real pointer.
    return {Mode(options), options.board.value_or(0), options.demo, options.ExitsAtLevelEnd(),
            // A profile watches the result dialog for ten seconds: its steady frames.
            options.profile ? 600 : harness::LevelLauncher::SETTLE_FRAMES, players.touches, players.way, players.keys};
}

// --- the run

// The first scene, or the level or the pictures the command line names; false
// when the picture named cannot be played.
bool StartScene(const app::AppOptions& options, harness::LevelLauncher& launcher) {
    if (options.StartsInLevel()) {
        // No earlier scene makes them; they hear the first load before the level's first frame.
        app::AddRunServices();
        launcher.Start();
        std::string why;
        if (!options.picture.empty() && !menus::MyPictures::PlayPicture(options.picture, Mode(options), why)) {
            std::fprintf(stderr, "tessera: the picture cannot be played: %s\n", why.c_str());
            return false;
        }
    } else if (options.pictures) {
        app::AddRunServices();
        menus::MyPictures::SetEditing(options.picture);
        engine::Scenes::Load(options.picture.empty() ? menus::MyPictures::SCENE : menus::MyPictures::PAINTER_SCENE);
    } else {
        engine::Scenes::Load(app::FIRST_SCENE);
    }
    return true;
}

// A long tour shows whether memory stays flat: lap by lap, and home after the last.
void PrintTourMemory(const std::string& where, const engine::sdl::SdlPlatform& sdl) {
    const engine::sdl::SdlPlatform::PixelBytes held = sdl.HeldPixels();
    std::printf("tessera: tour: memory %s: %.1f MB resident (peak %.1f MB); pictures %.1f MB, copies %.1f MB\n",
                where.c_str(), app::FrameProfile::ResidentMegabytes(), app::FrameProfile::PeakResidentMegabytes(),
                static_cast<double>(held.pictures) / MEGABYTE, static_cast<double>(held.copies) / MEGABYTE);
    std::fflush(stdout);
}

// One frame, timed for --profile.
void RunProfiledFrame(engine::Engine& engine, const engine::sdl::SdlPlatform& sdl, app::FrameProfile& profile) {
    const auto frameStart = std::chrono::steady_clock::now();
    const uint64_t presented = sdl.FramesPresented(), scaled = sdl.ScaledCopies(), turned = sdl.TurnedCopies();
    const double waited = sdl.ImageWaitSeconds();
    const engine::sdl::SdlPlatform::Work before = sdl.WorkSoFar();
    engine.RunFrame();
    const engine::sdl::SdlPlatform::Work& after = sdl.WorkSoFar();
    profile.Record(app::FrameProfile::CurrentPhase(),
                   {std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count() -
                        (sdl.ImageWaitSeconds() - waited),
                    {after.updating - before.updating, after.drawing - before.drawing, after.text - before.text,
                     after.uploads - before.uploads, after.copies - before.copies},
                    sdl.FramesPresented() != presented, static_cast<int>(sdl.ScaledCopies() - scaled),
                    static_cast<int>(sdl.TurnedCopies() - turned)},
                   engine.FrameCount());
}

void PrintProfile(const engine::sdl::SdlPlatform& sdl, const app::FrameProfile& profile) {
    std::printf("renderer: %s; %llu frames drawn (%llu only in part, %llu over their kept still beginning), %llu left "
                "as they were\n",
                sdl.RendererDescription().c_str(), static_cast<unsigned long long>(sdl.FramesPresented()),
                static_cast<unsigned long long>(sdl.FramesInPart()), static_cast<unsigned long long>(sdl.FramesOverKept()),
                static_cast<unsigned long long>(sdl.FramesUnchanged()));
    std::fputs(profile.Report().c_str(), stdout);
}

// Runs frames until the window closes or the run is over; its exit status.
int Run(const app::AppOptions& options, engine::Engine& engine, const engine::sdl::SdlPlatform& sdl,
        harness::LevelLauncher& launcher, Players& players) {
    std::optional<int> levelStatus;
    // The scenes this run showed, in order: a scripted run reports them, so a
    // test can tell the home screen was reached without looking at pixels.
    std::vector<std::string> shown;
    app::FrameProfile profile;
    harness::HomePresser presser(options.press);
    engine::TextCheck::Enable(options.checkText);
    if (options.checkText) std::printf("tessera: text check: speaking %s\n", engine::Language::Current().c_str());
    while (!engine.ShouldQuit()) {
        if (options.profile)
            RunProfiledFrame(engine, sdl, profile);
        else
            engine.RunFrame();
        const std::string& active = engine::Scenes::ActiveName();
        if (!active.empty() && (shown.empty() || shown.back() != active)) shown.push_back(active);
        if (!presser.Step(engine.FrameCount())) return 1;
        if (options.frames > 0 && engine.FrameCount() >= static_cast<uint64_t>(options.frames)) break;
        if ((levelStatus = launcher.ExitStatus())) break;
        if (players.tour) {
            const int lapsBefore = players.tour->LapsDone();
            levelStatus = players.tour->Step();
            if (players.tour->LapsDone() != lapsBefore || levelStatus == 0)
                PrintTourMemory(levelStatus ? std::string("at the end")
                                            : "after lap " + std::to_string(players.tour->LapsDone()) + " of " +
                                                  std::to_string(options.laps.value_or(1)),
                                sdl);
            if (levelStatus) break;
        }
    }

    int status = levelStatus.value_or(0);
    if (!options.screenshot.empty() && !engine.GetPlatform().SaveScreenshot(options.screenshot)) status = 1;
    if (options.frames > 0) {
        std::string list;
        for (const auto& name : shown) list += " " + name;
        std::printf("tessera: %llu frames; scenes:%s\n", static_cast<unsigned long long>(engine.FrameCount()),
                    list.c_str());
    }
    if (options.profile) PrintProfile(sdl, profile);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "tessera: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tessera %s\n", TESSERA_VERSION);
        return 0;
    }

    const app::Setup setup = SetupOf(options);

    const std::optional<std::string> assets = FindAssets();
    if (!assets) {
        std::string places;
        for (const auto& place : AssetPlaces()) places += "\n  " + place.lexically_normal().string();
        std::fprintf(stderr, "tessera: the game's files are missing; looked in:%s\n", places.c_str());
        return 1;
    }
    std::optional<ScratchFolder> demoFolder;
    const std::optional<std::string> dataDir = DataDirOf(options, demoFolder);
    if (!dataDir) return 1;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    try {
        platform = std::make_unique<engine::sdl::SdlPlatform>(PlatformOptions(options, setup, *assets, *dataDir));
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "tessera: %s\n", e.what());
        return 1;
    }
    engine::sdl::SdlPlatform& sdl = *platform;  // owned by the engine below, which outlives the run

    // Held until the program ends: a second copy on this folder would wipe this one's saves.
    const tessera::services::DataFolderLock folderLock = tessera::services::DataFolderLock::Take(platform->DataDir());
    if (folderLock.GetState() == tessera::services::DataFolderLock::State::TakenByOther) {
        std::fprintf(stderr, "tessera: %s; this copy closes without touching it\n", folderLock.Why().c_str());
        return RunAlreadyOpen(std::move(platform), options, setup, *assets);
    }
    if (folderLock.GetState() == tessera::services::DataFolderLock::State::NotLockable && !platform->DataDir().empty())
        std::fprintf(stderr, "tessera: %s\n", folderLock.Why().c_str());

    // Made before the engine so they are destroyed after it: the last components still find them at exit.
    const std::unique_ptr<tessera::services::PlatformServices> services =
        MakeServices(options, platform->DataDir(), *assets);
    if (!services) return 1;

    Players players;  // destroyed after the engine: the real pointer outlives the last touch
    engine::Engine engine(std::move(platform));
    if (!MakePlayers(options, sdl, players)) return 1;
    harness::LevelLauncher launcher(LauncherOptions(options, players));
    app::ApplySetup(setup);  // before the language is chosen: the file may name it
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::Language::SetFolder(FindLocale(*assets));
    menus::LanguageChoice::Apply(setup.language.value_or(""), sdl.PreferredLocales());
    app::RegisterScenes();
    menus::MyPictures::Register(engine.GetPlatform().DataDir());
    if (!StartScene(options, launcher)) return 1;
    return Run(options, engine, sdl, launcher, players);
}
