#pragma once
#include <cstdint>

namespace engine::Application {

// targetFps <= 0: as fast as vertical sync (or the machine) allows.
void SetTargetFrameRate(int targetFps);
int TargetFrameRate();
void SetVSync(bool on);
bool VSync();
void Quit();  // the app's loop ends after this frame
// Whether the window's close button ends the game; a classroom turns it off.
void SetCloseAllowed(bool allowed);
bool CloseAllowed();
bool CanQuit();  // whether offering a way out makes sense here
bool IsSuspended();

}  // namespace engine::Application
