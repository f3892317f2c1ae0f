#pragma once
// Behaviour attached to a game object.
//
// Lifecycle, in this exact order:
//  1. A builder (scene builder, template builder, or any code inside a BuildScope)
//     creates objects, adds components and sets their fields. No hook runs yet.
//  2. When the outermost builder returns: for every component it made, in creation
//     order, Awake() runs, then OnEnable() if the component is enabled and its
//     object is active in the hierarchy. So configured references are already set
//     when the hooks run. Components added outside any builder get the same two
//     calls at once, inside AddComponent.
//     Awake runs once per component even when its object is inactive.
//  3. Start() runs once, before the component's first frame: at the start of the
//     update step of the next frame (or of this frame, for components made while
//     platform events were handled), and only once it is enabled and active.
//  4. OnDisable() when the component is disabled or its object leaves the active
//     hierarchy; OnEnable() when it comes back.
//  5. Destroy() marks the component (or object); at the end of the frame, children
//     before parents and the components of an object in reverse order, each gets
//     OnDisable() (if it was enabled and active) and then OnDestroy(); then memory
//     is freed and handles read null.
// Routines are cancelled when their component is destroyed (at the Destroy call)
// or its object is deactivated; a cancelled routine never resumes.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject; }
    Transform& GetTransform() const;
    template <class T>
    T* GetComponent() const;  // on the same object; defined in GameObject.h

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool e);
    // Enabled, not destroyed, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once (up to its first co_await) and the rest
    // from the frame loop. The routine belongs to this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Hooks (see the order above). Public so that classes can be checked for
    // overrides at compile time.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The engine's own per-frame calls, for engine-level components only (the
    // game's frame dispatcher, UI controls). Game components use BaseComponent.
    virtual void EngineUpdate() {}
    virtual void EngineLateUpdate() {}

    // Engine types register themselves with the engine here (renderers, colliders,
    // cameras, canvases). Not for game code.
    virtual void Attached() {}
    virtual void Detached() {}

    // Set once at creation from T::ClassFlags<T>() when the class provides it; the
    // game's BaseComponent records which per-frame slots the class overrides.
    uint32_t classFlags = 0;

    static constexpr uint32_t HAS_ENGINE_UPDATE = 1;
    static constexpr uint32_t HAS_ENGINE_LATE_UPDATE = 2;

private:
    friend struct EngineAccess;
    friend class GameObject;
    GameObject* gameObject = nullptr;
    uint32_t engineFlags = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool startQueued = false;
    int routineCount = 0;
};

// Groups object creation so that Awake/OnEnable of everything made inside run
// after the outermost scope closes, in creation order. Scene and template
// builders run inside one automatically; use it in code and tests that build
// objects by hand and configure them before their hooks.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine

// Component and GameObject are used together everywhere; one include gives both.
#include "engine/GameObject.h"
