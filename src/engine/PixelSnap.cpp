#include "engine/PixelSnap.h"

#include <cmath>

namespace engine {

PixelSpan SnapSpan(float start, float size, int texels) {
    if (texels > 0 && std::lround(size) == texels) {
        // Centred where the drawn span is centred, to the nearest pixel.
        const float centre = start + size * 0.5f;
        return {static_cast<int>(std::lround(centre - static_cast<float>(texels) * 0.5f)), texels};
    }
    const int first = static_cast<int>(std::lround(start));
    return {first, static_cast<int>(std::lround(start + size)) - first};
}

}  // namespace engine
