#include "core/FrameDispatcher.h"

#include "engine/Tween.h"

namespace core {

namespace {
engine::Handle<FrameDispatcher> instance;
}

FrameDispatcher* FrameDispatcher::Instance() { return instance.Get(); }

void FrameDispatcher::Awake() { instance = this; }

void FrameDispatcher::AddItem(BaseComponent* component) {
    FrameDispatcher* d = Instance();
    if (!d || !component) return;
    if (component->classFlags & BaseComponent::OVERRIDES_ON_UPDATE)
        Append(d->regularArray, d->regularUpdateArrayCount, component);
    if (component->classFlags & BaseComponent::OVERRIDES_ON_LATE_UPDATE)
        Append(d->lateArray, d->lateUpdateArrayCount, component);
}

void FrameDispatcher::Append(std::unique_ptr<Slot[]>& array, int32_t& count, BaseComponent* component) {
    // One element longer each time, old elements kept in order: registration is
    // rare, the loop over a plain array is what runs every frame.
    auto grown = std::make_unique<Slot[]>(static_cast<size_t>(count) + 1);
    for (int32_t i = 0; i < count; ++i) grown[static_cast<size_t>(i)] = std::move(array[static_cast<size_t>(i)]);
    grown[static_cast<size_t>(count)] = component;
    array = std::move(grown);
    ++count;
}

void FrameDispatcher::Run(const std::unique_ptr<Slot[]>& array, const int32_t& count, void (BaseComponent::*step)()) {
    // Index and array are re-read every turn: a component may register (and so
    // replace the array) from inside its own step.
    for (int32_t i = 0; i < count; ++i) {
        BaseComponent* c = array[static_cast<size_t>(i)].Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        (c->*step)();
    }
}

void FrameDispatcher::EngineUpdate() {
    engine::Tweens::Advance();
    Run(regularArray, regularUpdateArrayCount, &BaseComponent::OnUpdate);
}

void FrameDispatcher::EngineLateUpdate() { Run(lateArray, lateUpdateArrayCount, &BaseComponent::OnLateUpdate); }

}  // namespace core
