#pragma once
// The run's progress store and advertisements, over the platforms main() made.
namespace app {

// Starts the platforms and makes the persistent GameDataManager and AdsManager,
// so that they hear the platform's first load-complete. Called in the builder
// of the first scene, or before the first frame when the run starts straight
// in a level; a second call finds them made.
void AddRunServices();

}  // namespace app
