#pragma once
// The one per-frame loop of the game's components. The dispatcher created last is
// the instance; a destroyed one counts as none. Put it first in every scene whose
// components need per-frame work: a component created while no dispatcher exists
// is never dispatched.
#include <cstdint>
#include <memory>

#include "core/BaseComponent.h"
#include "engine/Component.h"

namespace core {

class FrameDispatcher : public engine::Component {
public:
    static FrameDispatcher* Instance();
    // Nothing without an instance; otherwise appends the component to the loops
    // whose slot its class overrides. Components are never removed.
    static void AddItem(BaseComponent* component);

    int32_t RegularUpdateArrayCount() const { return regularUpdateArrayCount; }
    int32_t LateUpdateArrayCount() const { return lateUpdateArrayCount; }

    void Awake() override;
    // Tweens first, then OnUpdate of each registered component in registration
    // order, skipping destroyed, disabled and inactive ones.
    void EngineUpdate() override;
    void EngineLateUpdate() override;

private:
    using Slot = engine::Handle<BaseComponent>;
    static void Append(std::unique_ptr<Slot[]>& array, int32_t& count, BaseComponent* component);
    static void Run(const std::unique_ptr<Slot[]>& array, const int32_t& count, void (BaseComponent::*step)());

    std::unique_ptr<Slot[]> regularArray;
    std::unique_ptr<Slot[]> lateArray;
    int32_t regularUpdateArrayCount = 0;
    int32_t lateUpdateArrayCount = 0;
};

}  // namespace core
