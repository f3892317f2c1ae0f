/*
 * Chains frame deadlines one period apart and answers the wait until the next; in fixed-step mode
 * it only counts frames and asks for no wait.
 */
#include "engine/sdl/FrameClock.h"

namespace engine::sdl {

double FrameClock::Now(double realSeconds) const {
    return fixedStep ? static_cast<double>(frameCount) * FIXED_STEP : realSeconds;
}

double FrameClock::EndFrame(double realSeconds) {
    if (fixedStep) {
        ++frameCount;
        return 0;
    }
    if (targetFps <= 0) {
        started = false;
        return 0;
    }
    const double period = 1.0 / targetFps;
    double due = lastDue + period;
    // At 50 fps with lastDue 1.00, ending at 1.03 keeps the deadline 1.02 and waits 0; ending at
    // 1.05 is past 1.04, so the schedule restarts there.
    if (!started || realSeconds > due + period) {
        due = realSeconds;
        started = true;
    }
    lastDue = due;
    return due > realSeconds ? due - realSeconds : 0;
}

}  // namespace engine::sdl
