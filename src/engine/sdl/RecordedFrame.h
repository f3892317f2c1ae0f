#pragma once
// A frame's drawing calls, kept until the frame ends, and what changed since
// the frame on screen. A still screen is not drawn again at all; a screen
// where one small thing moves is drawn again only where it moved (software
// renderer), which is most of what a menu or a level does between touches.
#include <cstddef>
#include <vector>

#include "engine/Platform.h"

namespace engine::sdl {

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
// Pixels (lower-left origin) a call may touch, a little generous for smoothing.
RectI CallBounds(const RecordedFrame& frame, const RecordedCall& call, Vec2i screen);
// Where `next` may look different from `shown`: nothing (width 0) when they
// are the same, the whole screen when the calls do not pair up one for one.
RectI ChangedArea(const RecordedFrame& shown, const RecordedFrame& next, Vec2i screen);

}  // namespace engine::sdl
