#pragma once
// The still beginning of a frame (sky, board, backdrop...) kept as pixels, so
// that frames where only what lies on top changes (the turning rays behind a
// dialog) start from a plain copy of them instead of drawing it all again.
// What to keep and when is decided here, from the recorded calls alone; the
// backend draws and copies the pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RecordedFrame.h"

namespace engine {

class StillBeginning {
public:
    // The kept pixels are a screen's worth: they are let go once this many
    // frames have not started from them, and made again when needed.
    static constexpr int IDLE_FRAMES = 120;
    // Worth a copy only when a good part of the frame lies still beneath.
    static constexpr size_t FEW = 4;

    enum class Step {
        Whole,  // draw the frame whole
        Make,  // draw its first `calls` calls, then keep the pixels (Made)
        Copy,  // start from the kept pixels: they hold its first `calls` calls
    };
    struct Plan {
        Step step = Step::Whole;
        size_t calls = 0;
    };
    // For a whole frame: `shown` is the frame on screen, `screenPixels` the
    // window's count of pixels now.
    Plan PlanFor(const RecordedFrame& frame, const RecordedFrame& shown, size_t screenPixels);
    // The first `calls` of `frame` were drawn and the pixels are to be kept.
    void Made(const RecordedFrame& frame, size_t calls);
    // The pixels could not be read: nothing is kept.
    void Forget() { kept.Begin({}); }
    void Used() { idle = 0; }
    // A frame begins; the pixels go when idle too long.
    void FrameBegun();
    // Pixels and calls let go (the window resized, or idle).
    void Drop();

    std::vector<uint32_t>& Pixels() { return pixels; }
    size_t Calls() const { return kept.calls.size(); }
    size_t Bytes() const { return pixels.size() * sizeof(uint32_t); }

private:
    std::vector<uint32_t> pixels;
    RecordedFrame kept;   // the calls the pixels hold
    int idle = 0;         // frames begun since the pixels were last drawn from
    size_t lastStill = 0; // the last frame's still beginning, in calls
};

}  // namespace engine
