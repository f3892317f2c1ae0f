#pragma once
// Targets for the tests of the code that writes straight into pixels.
#include <cstdint>
#include <vector>

#include "engine/TriangleFill.h"

namespace tests {

// A target's clip and hidden part, as PixelTarget holds them.
struct Cut {
    int clipLeft = 0, clipTop = 0, clipRight = -1, clipBottom = -1;
    int hiddenLeft = 0, hiddenTop = 0, hiddenRight = 0, hiddenBottom = 0;
};

inline engine::PixelTarget TargetOver(std::vector<uint32_t>& pixels, int pitch, int width, int height,
                                           const Cut& cut = {}) {
    engine::PixelTarget target;
    target.pixels = pixels.data();
    target.pitch = pitch;
    target.width = width;
    target.height = height;
    target.clipLeft = cut.clipLeft;
    target.clipTop = cut.clipTop;
    target.clipRight = cut.clipRight;
    target.clipBottom = cut.clipBottom;
    target.hiddenLeft = cut.hiddenLeft;
    target.hiddenTop = cut.hiddenTop;
    target.hiddenRight = cut.hiddenRight;
    target.hiddenBottom = cut.hiddenBottom;
    return target;
}

}  // namespace tests
