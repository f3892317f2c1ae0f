#pragma once
// Inside the engine: the state the facades reach through Engine::Current(). Not for
// game code.
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputSource.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/TextureCache.h"
#include "engine/Tween.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class SpriteRenderer;
class Collider2D;
class Camera;
class Canvas;
class Graphic;

// Friend of Object, Component and GameObject: the engine's way into their internals.
struct EngineAccess {
    static void MarkDestroyed(Object& o) { o.pendingDestroy = true; }
    static void SetGameObject(Component& c, GameObject* g) { c.gameObject = g; }
    static Component& C(Component& c) { return c; }
    static bool& Awoken(Component& c) { return c.awoken; }
    static bool& Started(Component& c) { return c.started; }
    static bool& EnabledCalled(Component& c) { return c.enabledCalled; }
    static bool& StartQueued(Component& c) { return c.startQueued; }
    static int& RoutineCount(Component& c) { return c.routineCount; }
    static uint32_t& EngineFlags(Component& c) { return c.engineFlags; }
    static std::vector<std::unique_ptr<GameObject>>& Children(GameObject& g) { return g.children; }
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& g) { return g.components; }
    static GameObject*& Parent(GameObject& g) { return g.parent; }
    static bool& Persistent(GameObject& g) { return g.persistent; }
    static void SetRect(GameObject& g, RectTransform* r) { g.rect = r; }
};

struct TweenData;

struct TweenSystem {
    std::vector<std::unique_ptr<TweenData>> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;  // slot indices in creation order
    uint32_t nextGeneration = 1;
    uint64_t lastAdvancedFrame = 0;
    TweenSystem();
    ~TweenSystem();
    void Clear();
};

struct FingerState {
    int64_t platformId = 0;
    int fingerId = 0;
    Vec2 position;
    Vec2 lastFramePosition;
    Vec2 pressPosition;
    Vec2 lastEventPosition;  // for the UI's per-event delta
    Vec2 farthest;           // largest offset from pressPosition, pixels
    TouchPhase phase = TouchPhase::Began;
    uint64_t beganFrame = 0;
    float pressTime = 0;
    bool pressedOnUi = false;
    bool endedThisFrame = false;
    // UI capture
    Handle<Component> pointerDown;  // took the press (IPointerUpHandler receives the release)
    Handle<Component> drag;         // nearest drag handler above the pressed object
    bool dragStarted = false;
};

struct EngineState {
    std::unique_ptr<Platform> platform;
    Engine* engine = nullptr;

    // time
    double realStart = 0;
    double realNow = 0;
    double lastReal = 0;
    double gameTime = 0;
    float deltaTime = 0;
    uint64_t frame = 0;
    bool suspended = false;
    bool quit = false;
    bool closeAllowed = true;
    int targetFps = 60;
    bool vsync = true;
    bool fullscreen = false;
    bool autoRotateLeft = false;
    bool autoRotateRight = false;

    // objects and lifecycle
    std::vector<std::unique_ptr<GameObject>> roots;
    int buildDepth = 0;
    std::vector<size_t> buildStarts;
    std::vector<Component*> pendingAwake;
    std::vector<Component*> pendingStart;
    std::vector<Component*> updatables;
    std::vector<Handle<Object>> pendingDestroy;

    // registries (creation order)
    std::vector<SpriteRenderer*> sprites;
    std::vector<Collider2D*> colliders;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;

    // routines and tweens
    std::vector<std::shared_ptr<detail::RoutineControl>> routines;
    bool routinesDirty = false;
    TweenSystem tweens;

    // input
    std::vector<PlatformEvent> events;
    std::vector<PlatformEvent> deferredEvents;  // a finger's release that came with its press
    std::vector<std::shared_ptr<InputSource>> inputSources;  // read after the platform, in order added
    std::vector<FingerState> fingers;
    std::vector<Touch> touches;
    bool backPressed = false;
    bool backUsed = false;
    std::string typedText;        // this frame's, UTF-8
    int editKeys[2] = {0, 0};     // presses this frame, by EditKey
    std::vector<const void*> backLayers;  // oldest first
    struct KeyState {
        bool down = false, pressed = false, released = false;
        double nextRepeat = 0;
    };
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys{};
    bool hovered = false;
    Vec2 hoverPosition;
    bool controllerGone = false;
    std::vector<PlatformEvent> injected;  // the game's own pointer events, for the next frame
    std::vector<Graphic*> uiHits;

    // scenes, templates, loads finishing at the frame boundary
    std::unordered_map<std::string, SceneBuilder> scenes;
    std::unordered_map<std::string, TemplateBuilder> templates;
    std::string activeScene;
    std::string pendingScene;
    std::shared_ptr<detail::AsyncState> pendingSceneOp;
    struct BoundaryJob {
        std::function<void()> run;
    };
    std::vector<BoundaryJob> boundaryJobs;

    // prefs, sound, randomness
    std::map<std::string, int> prefs;
    std::map<std::string, int> prefOverrides;  // this run's values set from outside, never saved
    std::optional<std::string> prefsProblem;  // why the last save of the preferences failed
    std::unordered_map<std::string, int> sounds;
    std::mt19937 rng;
    bool rngSeeded = false;  // a test or --seed fixed it: every other generator follows it

    // drawing
    std::unique_ptr<TextureCache> textures;
    std::vector<SpriteRenderer*> drawList;
    std::vector<Vertex> meshVertices;  // kept between frames: no allocation per mesh
    std::vector<Canvas*> canvasList;

    // lifecycle helpers (Engine.cpp)
    void OpenBuild();
    void CloseBuild();
    void ComponentAdded(Component* c);
    void RunAwake(Component* c);
    void EnableHooks(Component* c);   // OnEnable (+ queue Start) if it should be on
    void DisableHooks(Component* c);  // OnDisable if OnEnable ran
    void QueueStart(Component* c);
    void RequestDestroy(Object* o);
    void DestroyNow();
    void LoadSceneNow(const std::string& name);
    void CancelRoutines(Component* owner);
    void ForgetRoutines(Component* owner);  // the owner is about to be freed
    void SweepRoutines();
    void ResumeRoutines();
    void AdvanceTweens();
    void HandleEvents();
    void PublishTouches();  // after the frame's time is known
    void DispatchUiPointer(const PlatformEvent& e);
    void Draw();
    void LoadPrefs();
    bool SavePrefs();
    static std::string PrefsPath(const Platform& p);
};

EngineState& State();  // of the current engine; aborts when there is none

// Sorted insertion-free registry helpers.
template <class T>
void Unregister(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

}  // namespace engine
