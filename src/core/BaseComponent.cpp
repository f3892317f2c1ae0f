/*
 * Awake registers the component, so its classFlags must be set before.
 */
#include "core/BaseComponent.h"

#include "core/FrameDispatcher.h"

namespace core {

void BaseComponent::Awake() { FrameDispatcher::AddItem(this); }

}  // namespace core
