#pragma once
// The rays behind the level-completed dialog as shaded triangles: twelve
// beams from the centre, each brightest along its middle and fading to
// nothing at its ends, cut at the edges of a square. Turning triangles costs
// the renderer nothing extra, where a full-screen picture at a free angle is
// resampled pixel by pixel every frame.
#include <vector>

#include "engine/Platform.h"

namespace effects {

// Corners (three per triangle) in world units about the centre, for a square
// of side `size`; white-yellow with the fade in the corners' opacity.
std::vector<engine::Vertex> RaysMesh(float size);

}  // namespace effects
