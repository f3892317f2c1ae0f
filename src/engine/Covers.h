#pragma once
// What opaque pictures drawn later hide: those parts of what lies under them
// need not be drawn (balloons behind the completed dialog, the sky behind its
// face), which is most of a big frame's work on the software renderer.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/RecordedFrame.h"

namespace engine {

// What hiding needs to know of a picture.
struct PictureCover {
    Vec2i texels;  // its size
    RectI solid;   // where every pixel is opaque (texels from the top-left); empty when nowhere
    bool uniform = false;  // every pixel one colour: drawn as a rectangle at any size
};

class Covers {
public:
    // The opaque parts (top-left pixels) of the frame's upright, unfaded, whole
    // pictures; `pictureOf` tells of a texture, nothing when it is unknown.
    void Find(const RecordedFrame& frame, int screenHeight,
              const std::function<std::optional<PictureCover>(TextureId)>& pictureOf);
    bool Empty() const { return covers.empty(); }
    // The biggest opaque part of the pictures drawn after call `index`; empty when none.
    RectI After(size_t index) const;
    // Whether picture call `index` lies wholly under the opaque part of one drawn after it.
    bool HiddenAfter(const RecordedFrame& frame, size_t index, int screenHeight) const;

private:
    std::vector<std::pair<size_t, RectI>> covers;  // call, its opaque part
};

// Where a one-colour picture's draw lands (top-left pixels), placed as a
// picture rasterised at the drawn size would be.
RectI PlainRect(const DrawCommand& command, int screenHeight);

}  // namespace engine
