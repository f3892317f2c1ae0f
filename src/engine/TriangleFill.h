#pragma once
// Shaded, blended triangles straight into 32-bit pixels. The software
// renderer's own triangle path costs some 40 ns a pixel with shading; this
// one a few, which is what lets the turning rays cover a third of the screen
// every frame on a machine without a GPU. No SDL here, so it is tested alone.
#include <cstddef>
#include <cstdint>

#include "engine/Platform.h"

namespace engine {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;
    int height = 0;
    // Where each channel sits in a pixel (bit shifts); the top byte is left as
    // it is. Green at 8, red and blue at 0 and 16 (either way round).
    int redShift = 16, greenShift = 8, blueShift = 0;
    // Only pixels in [clipLeft, clipRight) x [clipTop, clipBottom) are
    // written; -1 on the right or bottom means the target's edge.
    int clipLeft = 0, clipTop = 0, clipRight = -1, clipBottom = -1;
    // Pixels in [hiddenLeft, hiddenRight) x [hiddenTop, hiddenBottom) are left
    // alone: something opaque is drawn over them afterwards anyway.
    int hiddenLeft = 0, hiddenTop = 0, hiddenRight = 0, hiddenBottom = 0;
};

// Whether FillTriangles can draw into this target.
bool CanFill(const PixelTarget& target);

// Fastest: several pixels a step where the processor allows (the same bytes
// as Plain, which blends one pixel at a time and is kept to check it against).
enum class FillPath { Fastest, Plain };

// Three corners per triangle, positions in pixels from the TOP-left corner.
// A pixel is covered when its centre lies inside; centres on an edge shared by
// two triangles belong to one of them only, so a mesh blends every pixel once.
void FillTriangles(const PixelTarget& target, const Vertex* corners, size_t count, FillPath path = FillPath::Fastest);

}  // namespace engine
