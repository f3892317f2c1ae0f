#pragma once
// The main camera with its fit to the screen, and the sky backdrop behind
// everything: every scene of the game starts with these two.
#include "effects/OrthoCameraFit.h"

namespace effects {

OrthoCameraFit* AddCameraAndSky();

}  // namespace effects
