#pragma once
#include "engine/Math.h"

namespace engine::Screen {

int Width();   // drawable pixels
int Height();
// The rendering resolution (camera fit); the platform reports the size it uses.
void SetResolution(int width, int height, bool fullscreen);
bool FullScreen();
void SetFullScreen(bool on);
// Which landscape orientations the screen may turn to. Stored for the game to read;
// desktops do not rotate.
void SetAutoRotation(bool landscapeLeft, bool landscapeRight);
bool AutoRotateLandscapeLeft();
bool AutoRotateLandscapeRight();

}  // namespace engine::Screen
