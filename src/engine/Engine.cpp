/*
 * Keeps the one live engine, steps it frame by frame and decides when object hooks run. Creation
 * passes through ComponentAdded and RunAwake to EnableHooks, which queues Start() for the start of
 * a frame. Destruction comes in two halves: RequestDestroy marks objects at once, and DestroyNow
 * later runs their hooks and frees them. Scene changes and asynchronous results wait for the frame
 * boundary, where neither update pass is running. The facades at the end read and write the same
 * EngineState through State(), which aborts if no engine exists.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>

#include "engine/EngineState.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

EngineState& State() {
    if (!current) {
        std::fputs("engine: no Engine exists\n", stderr);
        std::abort();
    }
    return current->State();
}

Engine* Engine::Current() { return current; }

Engine::Engine(std::unique_ptr<Platform> platform) : state(std::make_unique<EngineState>()) {
    if (current) {
        std::fputs("engine: only one Engine may exist at a time\n", stderr);
        std::abort();
    }
    // Set before the rest of the setup, so State() already finds this engine for whatever is
    // called below. The platform must be in place before the texture cache, which is built on a
    // reference to it.
    current = this;
    state->engine = this;
    state->platform = std::move(platform);
    state->textures = std::make_unique<TextureCache>(*state->platform);
    state->realStart = state->lastReal = state->platform->Now();
    // Seeded directly rather than through Random::Seed(), so rngSeeded stays false and IsSeeded()
    // reports only a seed that was asked for.
    state->rng.seed(std::random_device{}());
    state->platform->SetFrameRate(state->targetFps, state->vsync);
    state->LoadPrefs();
}

Engine::~Engine() {
    EngineState& s = *state;
    // Everything goes, persistent objects too, with the usual hooks.
    for (auto& root : s.roots) s.RequestDestroy(root.get());
    // `current` is still set here because destroy hooks may use the facades. The textures go later
    // but before the platform they refer to, and `current` is cleared last.
    s.DestroyNow();
    for (auto& r : s.routines)
        if (r->handle) r->handle.destroy();
    s.routines.clear();
    s.tweens.Clear();
    s.textures.reset();
    current = nullptr;
}

bool Engine::ShouldQuit() const { return state->quit; }
uint64_t Engine::FrameCount() const { return state->frame; }
Platform& Engine::GetPlatform() { return *state->platform; }

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool Engine::UpdateUntil(int maxFrames, const std::function<bool()>& done) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrame();
    }
    // One last check after the final frame, so a condition met by that frame counts. With
    // maxFrames 0 this is the only check and no frame runs.
    return done();
}

void Engine::RunSeconds(float seconds) {
    const double end = state->gameTime + seconds;
    // Bounded so that a suspended game cannot spin forever.
    for (int i = 0; i < 1000000 && state->gameTime < end - 1e-9; ++i) RunFrame();
}

void Engine::RunFrame() {
    EngineState& s = *state;
    ++s.frame;
    s.realNow = s.platform->Now();
    float dt = static_cast<float>(s.realNow - s.lastReal);
    s.lastReal = s.realNow;
    // A clock that steps back counts as no time, and a long stall is cut to MAX_DELTA_TIME.
    // lastReal has already moved on, so the time cut off is dropped rather than made up in later
    // frames.
    if (dt < 0) dt = 0;
    if (dt > Time::MAX_DELTA_TIME) dt = Time::MAX_DELTA_TIME;

    s.HandleEvents();  // may change `suspended`
    s.deltaTime = s.suspended ? 0 : dt;
    s.gameTime += s.deltaTime;
    s.PublishTouches();

    // Start() of everything that became ready since the last frame.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        // Walked by index because Start() may queue more components, which can move the vector;
        // those run in this same pass. The queued flag is cleared first, so a component that is
        // inactive now is dropped here and can be queued again when it is next enabled.
        Component* c = s.pendingStart[i];
        EngineAccess::StartQueued(*c) = false;
        if (!EngineAccess::Started(*c) && c->IsActiveAndEnabled()) {
            EngineAccess::Started(*c) = true;
            c->Start();
        }
    }
    s.pendingStart.clear();

    auto runUpdates = [&s](uint32_t flag, void (Component::*step)()) {
        const size_t count = s.updatables.size();  // made during the loop: from the next frame
        for (size_t i = 0; i < count; ++i) {
            Component* c = s.updatables[i];
            if ((EngineAccess::EngineFlags(*c) & flag) && EngineAccess::Started(*c) && c->IsActiveAndEnabled())
                (c->*step)();
        }
    };
    runUpdates(Component::HAS_ENGINE_UPDATE, &Component::EngineUpdate);
    s.AdvanceTweens();  // the fallback: nothing happens if the dispatcher already asked
    s.ResumeRoutines();
    runUpdates(Component::HAS_ENGINE_LATE_UPDATE, &Component::EngineLateUpdate);
    s.DestroyNow();
    s.SweepRoutines();

    // Frame boundary.
    if (!s.pendingScene.empty()) {
        // Name and operation are taken out before loading, since the scene's builder or hooks may
        // ask for another scene. That request then stays pending for the next frame's boundary
        // instead of being wiped.
        std::string name = std::move(s.pendingScene);
        s.pendingScene.clear();
        auto op = std::move(s.pendingSceneOp);
        s.LoadSceneNow(name);
        if (op) op->done = true;
    }
    if (!s.boundaryJobs.empty()) {
        // Moved out first, so a job that queues another leaves it for the next frame and the loop
        // does not run over a growing vector.
        auto jobs = std::move(s.boundaryJobs);
        s.boundaryJobs.clear();
        for (auto& j : jobs) j.run();
    }

    // A scene loaded just above is drawn in this frame already, while its queued Start() calls
    // wait for the next one. What must be right in the first picture belongs in the builder,
    // Awake() or OnEnable().
    s.Draw();
    s.platform->WaitForNextFrame();
}

// ---------------------------------------------------------------- lifecycle

void EngineState::OpenBuild() {
    // Builds nest, and only the outermost notes where its components begin, so Awake() waits until
    // the whole structure stands.
    if (buildDepth++ == 0) buildStarts.push_back(pendingAwake.size());
}

void EngineState::CloseBuild() {
    if (--buildDepth > 0) return;
    const size_t start = buildStarts.back();
    buildStarts.pop_back();
    // Hooks may build more objects: those run in their own (nested) flush or at
    // once; either way they are marked awoken and skipped here.
    for (size_t i = start; i < pendingAwake.size(); ++i) RunAwake(pendingAwake[i]);
    // Cuts back to this build's own beginning. If 5 components are being flushed and a hook builds
    // 3 more, the inner build starts at 5, awakens entries 5 to 7 and resizes to 5; the outer loop
    // then goes on undisturbed.
    pendingAwake.resize(start);
}

void EngineState::ComponentAdded(Component* c) {
    if (buildDepth > 0)
        pendingAwake.push_back(c);
    else
        RunAwake(c);
}

void EngineState::RunAwake(Component* c) {
    if (EngineAccess::Awoken(*c) || c->IsDestroyed()) return;
    // Set before the call, so a flush started from inside Awake() cannot run it twice. Awake()
    // runs on inactive components too; only the enable hooks ask whether it is active.
    EngineAccess::Awoken(*c) = true;
    c->Awake();
    EnableHooks(c);
}

void EngineState::EnableHooks(Component* c) {
    // EnabledCalled pairs the hooks: repeated calls do nothing until DisableHooks has cleared it.
    // Start() is not repeated on a later enable, because QueueStart skips what has started.
    if (!EngineAccess::Awoken(*c) || EngineAccess::EnabledCalled(*c) || !c->IsActiveAndEnabled()) return;
    EngineAccess::EnabledCalled(*c) = true;
    c->OnEnable();
    QueueStart(c);
}

void EngineState::DisableHooks(Component* c) {
    if (!EngineAccess::EnabledCalled(*c)) return;
    EngineAccess::EnabledCalled(*c) = false;
    c->OnDisable();
}

void EngineState::QueueStart(Component* c) {
    if (EngineAccess::Started(*c) || EngineAccess::StartQueued(*c)) return;
    EngineAccess::StartQueued(*c) = true;
    pendingStart.push_back(c);
}

namespace {
// Marks the whole subtree at once, so descendants report IsDestroyed() and their routines are
// cancelled before anything is freed.
void MarkTree(EngineState& s, GameObject& g) {
    EngineAccess::MarkDestroyed(g);
    for (auto& c : EngineAccess::Components(g)) {
        EngineAccess::MarkDestroyed(*c);
        s.CancelRoutines(c.get());
    }
    for (auto& child : EngineAccess::Children(g)) MarkTree(s, *child);
}

// Hooks of a component about to be freed, and its removal from the engine's lists.
void Retire(EngineState& s, Component& c) {
    // A component destroyed before its Awake() gets neither OnDisable() nor OnDestroy(). The lists
    // below hold raw pointers, so it must leave them before its memory goes; the flags spare a
    // search where it was not listed.
    if (EngineAccess::Awoken(c)) {
        s.DisableHooks(&c);
        c.OnDestroy();
    }
    c.Detached();
    if (EngineAccess::StartQueued(c)) std::erase(s.pendingStart, &c);
    if (EngineAccess::EngineFlags(c)) std::erase(s.updatables, &c);
    s.ForgetRoutines(&c);
}

void RetireTree(EngineState& s, GameObject& g) {
    auto& children = EngineAccess::Children(g);
    // Children retire before their parent's components, last to first, so a parent's OnDestroy()
    // still finds its children's memory in place.
    for (size_t i = children.size(); i-- > 0;) RetireTree(s, *children[i]);
    auto& comps = EngineAccess::Components(g);
    for (size_t i = comps.size(); i-- > 0;) Retire(s, *comps[i]);
}
}  // namespace

void EngineState::RequestDestroy(Object* o) {
    if (o->IsDestroyed()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        MarkTree(*this, *g);
    } else {
        EngineAccess::MarkDestroyed(*o);
        CancelRoutines(static_cast<Component*>(o));
    }
    // Kept as a handle, since a parent later in the same batch, or earlier, may be destroyed too;
    // DestroyNow skips a handle whose object has already gone with its ancestor.
    pendingDestroy.emplace_back(o);
}

void EngineState::DestroyNow() {
    // Hooks may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroy.empty()) {
        // Hooks below may add to pendingDestroy, so the batch is detached from it and the outer
        // loop picks up the additions.
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        SweepRoutines();  // frames of cancelled routines go before their owners
        for (auto& h : batch) {
            Object* o = h.Get();
            if (!o) continue;  // freed with an ancestor
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                RetireTree(*this, *g);
                Tweens::Cancel(g);
                // The parent's child list, or `roots` for an object without a parent, owns the
                // object; erasing its entry is what frees it.
                auto& list = g->Parent() ? EngineAccess::Children(*g->Parent()) : roots;
                auto it = std::find_if(list.begin(), list.end(), [g](auto& p) { return p.get() == g; });
                if (it != list.end()) list.erase(it);
            } else {
                auto* c = static_cast<Component*>(o);
                Retire(*this, *c);
                auto& comps = EngineAccess::Components(*c->GetGameObject());
                auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
                if (it != comps.end()) comps.erase(it);
            }
        }
    }
}

// ---------------------------------------------------------------- scenes

void EngineState::LoadSceneNow(const std::string& name) {
    auto it = scenes.find(name);
    if (it == scenes.end()) return;
    for (auto& root : roots)
        if (!EngineAccess::Persistent(*root)) RequestDestroy(root.get());
    DestroyNow();
    SweepRoutines();
    // Changed after the old scene is gone, so its destroy hooks still read the old name, while the
    // builder and the new hooks read the new one.
    activeScene = name;
    textures->SceneChanged(frame);
    OpenBuild();
    it->second();
    CloseBuild();
}

namespace Scenes {
void Register(const std::string& name, SceneBuilder builder) { State().scenes[name] = std::move(builder); }
bool Exists(const std::string& name) { return State().scenes.count(name) > 0; }

bool Load(const std::string& name) {
    EngineState& s = State();
    if (!Exists(name)) {
        std::fprintf(stderr, "engine: no scene named \"%s\"\n", name.c_str());
        return false;
    }
    // Only noted here; the current scene lives on until the frame boundary, and a second Load()
    // before then replaces the first.
    s.pendingScene = name;
    return true;
}

AsyncOperation LoadAsync(const std::string& name) {
    EngineState& s = State();
    auto op = std::make_shared<detail::AsyncState>();
    if (!Exists(name)) {
        std::fprintf(stderr, "engine: no scene named \"%s\"\n", name.c_str());
        // Finished at once, so nobody waits forever on a scene that does not exist. `done`
        // therefore does not prove that a scene was loaded.
        op->done = true;
        return AsyncOperation(op);
    }
    // The request waits one boundary, then becomes the pending load of the next.
    s.boundaryJobs.push_back({[name, op] {
        EngineState& st = State();
        if (st.pendingSceneOp) st.pendingSceneOp->done = true;  // superseded
        st.pendingScene = name;
        st.pendingSceneOp = op;
    }});
    return AsyncOperation(op);
}

const std::string& ActiveName() { return State().activeScene; }
}  // namespace Scenes

// ---------------------------------------------------------------- templates

namespace Templates {
void Register(const std::string& path, TemplateBuilder builder) { State().templates[path] = std::move(builder); }
bool Exists(const std::string& path) { return State().templates.count(path) > 0; }

GameObject* Instantiate(const std::string& path, GameObject* parent) {
    EngineState& s = State();
    auto it = s.templates.find(path);
    if (it == s.templates.end()) return nullptr;
    TemplateBuilder builder = it->second;  // a builder may register templates
    BuildScope scope;
    return builder(parent);
}

AsyncRequest<bool> LoadAsync(const std::string& path) {
    auto op = std::make_shared<detail::AsyncValue<bool>>();
    State().boundaryJobs.push_back({[path, op] {
        // Looked up at the boundary, not at the call, so a template registered in between counts
        // as found.
        op->value = Exists(path);
        op->done = true;
    }});
    return AsyncRequest<bool>(op);
}
}  // namespace Templates

// ---------------------------------------------------------------- small facades

namespace Time {
float Now() { return static_cast<float>(State().gameTime); }
float DeltaTime() { return State().deltaTime; }
// Sampled once per frame, so it holds still within one; unlike Now() it is neither clamped nor
// stopped by a suspension.
double RealNow() { return State().realNow - State().realStart; }
uint64_t FrameCount() { return State().frame; }
}  // namespace Time

namespace Application {
void SetTargetFrameRate(int targetFps) {
    EngineState& s = State();
    s.targetFps = targetFps;
    s.platform->SetFrameRate(s.targetFps, s.vsync);
}
int TargetFrameRate() { return State().targetFps; }
void SetVSync(bool on) {
    EngineState& s = State();
    s.vsync = on;
    s.platform->SetFrameRate(s.targetFps, s.vsync);
}
bool VSync() { return State().vsync; }
// Only raises the flag: the frame under way runs to its end, and whoever drives the loop reads
// ShouldQuit().
void Quit() { State().quit = true; }
void SetCloseAllowed(bool allowed) { State().closeAllowed = allowed; }
bool CloseAllowed() { return State().closeAllowed; }
bool CanQuit() { return State().platform->CanQuit(); }
bool IsSuspended() { return State().suspended; }
}  // namespace Application

namespace Screen {
int Width() { return State().platform->ScreenSize().x; }
int Height() { return State().platform->ScreenSize().y; }
void SetResolution(int width, int height, bool fullscreen) {
    State().fullscreen = fullscreen;
    State().platform->SetResolution(width, height, fullscreen);
}
bool FullScreen() { return State().fullscreen; }
void SetFullScreen(bool on) {
    State().fullscreen = on;
    State().platform->SetFullscreen(on);
}
void SetAutoRotation(bool landscapeLeft, bool landscapeRight) {
    State().autoRotateLeft = landscapeLeft;
    State().autoRotateRight = landscapeRight;
}
bool AutoRotateLandscapeLeft() { return State().autoRotateLeft; }
bool AutoRotateLandscapeRight() { return State().autoRotateRight; }
}  // namespace Screen

namespace Random {
int Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives the minimum and draws nothing from the generator; the
    // distribution needs its bounds in order. Range(0, 10) gives 0 to 9.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(State().rng);
}
float Range(float minInclusive, float maxInclusive) {
    // Both ends reachable: scale a full 32-bit draw by its largest value.
    const double u = static_cast<double>(State().rng()) / static_cast<double>(std::mt19937::max());
    // For Range(2, 6) a draw of 0 gives 2, and the largest draw makes u exactly 1 and gives 6.
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
}
float Value() { return Range(0.0f, 1.0f); }
void Seed(uint32_t seed) {
    State().rng.seed(seed);
    State().rngSeeded = true;
}
bool IsSeeded() { return State().rngSeeded; }
}  // namespace Random

}  // namespace engine
