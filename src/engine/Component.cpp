/*
 * Hands enabling and build scopes on to the engine state, which decides what hooks run and when.
 */
#include "engine/Component.h"

#include "engine/EngineState.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsDestroyed() && gameObject && gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (enabled == e) return;
    // Stored before the hooks, because EnableHooks calls OnEnable only if IsActiveAndEnabled
    // already reads true.
    enabled = e;
    EngineState& s = State();
    if (e)
        s.EnableHooks(this);
    else
        s.DisableHooks(this);
}

BuildScope::BuildScope() { State().OpenBuild(); }
BuildScope::~BuildScope() { State().CloseBuild(); }

}  // namespace engine
