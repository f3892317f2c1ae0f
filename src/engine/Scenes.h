#pragma once
// Scenes are builder functions registered by name; loading one destroys every root
// object that is not persistent (with the usual hooks) and runs the builder.
// A plain Load happens at the end of the current frame (after deferred
// destruction); LoadAsync finishes at a later frame boundary. Both report an
// unknown name on stderr and change nothing.
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace engine {

using SceneBuilder = std::function<void()>;

namespace Scenes {
void Register(const std::string& name, SceneBuilder builder);
bool Exists(const std::string& name);
// false when no scene has that name.
bool Load(const std::string& name);
AsyncOperation LoadAsync(const std::string& name);  // done when the new scene is built
const std::string& ActiveName();                      // empty before the first load
}  // namespace Scenes

}  // namespace engine
