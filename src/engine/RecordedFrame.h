#pragma once
// A frame's drawing calls, kept until the frame ends, and what changed since
// the frame on screen. A still screen is not drawn again at all; a screen
// where one small thing moves is drawn again only where it moved (software
// renderer), which is most of what a menu or a level does between touches.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct RecordedCall {
    DrawCommand command;
    size_t firstVertex = 0;  // triangles: their corners in RecordedFrame::vertices
    size_t vertexCount = 0;  // 0: a textured quad (command)
};

struct RecordedFrame {
    Color clear;
    std::vector<RecordedCall> calls;
    std::vector<Vertex> vertices;

    void Begin(Color clearColor);
    void Add(const DrawCommand& command);
    void Add(const std::vector<Vertex>& corners);  // whole triangles only
    bool operator==(const RecordedFrame& other) const;
};

// How many calls both frames begin with alike, up to the first triangles
// (0 when their clear colours differ).
size_t CommonLead(const RecordedFrame& a, const RecordedFrame& b);
// The common part of two rectangles (width 0 when none).
RectI Overlap(const RectI& a, const RectI& b);
// What of `whole` lies around `cut` (a part of it), as strips above, below,
// left and right; any may be empty. `whole` itself when `cut` is empty.
std::array<RectI, 4> StripsAround(const RectI& whole, const RectI& cut);
// Pixels (lower-left origin) a call may touch, a little generous for smoothing.
RectI CallBounds(const RecordedFrame& frame, const RecordedCall& call, Vec2i screen);
// Where `next` may look different from `shown`, as a few rectangles, so that
// things moving far apart (squares drifting in the corners of a menu) are
// drawn again each in its own small part, not in one rectangle spanning the
// screen. Rectangles whose
// union costs little more than the two apart are merged, and so are the
// cheapest pairs until at most `most` remain. Empty when nothing changed; the
// whole screen when the calls do not pair up one for one.
std::vector<RectI> ChangedAreas(const RecordedFrame& shown, const RecordedFrame& next, Vec2i screen, size_t most = 16);
// Pixels the rectangles cover, counting overlaps once per rectangle.
long AreaOf(const std::vector<RectI>& rects);

}  // namespace engine
