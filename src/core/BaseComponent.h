#pragma once
// Base of the game's scene components that may need per-frame work. Its creation
// step (Awake) registers the component with the frame dispatcher; a class that
// does its own creation work overrides Awake and calls BaseComponent::Awake()
// first. Only classes that override OnUpdate (or OnLateUpdate) enter the
// dispatcher's loops; overrides must be public so that AddComponent can see them.
#include <cstdint>
#include <type_traits>

#include "engine/Component.h"

namespace core {

class BaseComponent : public engine::Component {
public:
    void Awake() override;

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}  // never called; kept for the slot order
    virtual void OnLateUpdate() {}

    static constexpr uint32_t OVERRIDES_ON_UPDATE = 1u << 0;
    static constexpr uint32_t OVERRIDES_ON_LATE_UPDATE = 1u << 1;

    // Read by GameObject::AddComponent<T> at compile time: T overrides a slot when
    // &T::Slot names a function of a class below BaseComponent.
    template <class T>
    static constexpr uint32_t ClassFlags() {
        uint32_t flags = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (BaseComponent::*)()>)
            flags |= OVERRIDES_ON_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (BaseComponent::*)()>)
            flags |= OVERRIDES_ON_LATE_UPDATE;
        return flags;
    }
};

}  // namespace core
