#include "engine/StillBeginning.h"

namespace engine {

StillBeginning::Plan StillBeginning::PlanFor(const RecordedFrame& frame, const RecordedFrame& shown, size_t screenPixels) {
    const size_t common = CommonLead(frame, kept);
    const size_t still = CommonLead(frame, shown);
    // Kept again when it no longer fits, or when more has come to rest for two
    // frames running (a dialog's arrival settles its pictures one by one).
    const bool settled = still > common && lastStill >= still;
    lastStill = still;
    const bool fits = pixels.size() == screenPixels;
    const bool again = !fits || common < FEW || common != kept.calls.size() || settled;
    if (!again) return {Step::Copy, kept.calls.size()};
    if (still < FEW || still == frame.calls.size()) return {};
    return {Step::Make, still};
}

void StillBeginning::Made(const RecordedFrame& frame, size_t calls) {
    kept.Begin(frame.clear);
    kept.calls.assign(frame.calls.begin(), frame.calls.begin() + static_cast<std::ptrdiff_t>(calls));
}

void StillBeginning::FrameBegun() {
    if (!pixels.empty() && ++idle > IDLE_FRAMES) Drop();
}

void StillBeginning::Drop() {
    pixels = std::vector<uint32_t>();  // its memory too
    kept.Begin({});  // made again, from the frame then, when whole frames need it
}

}  // namespace engine
