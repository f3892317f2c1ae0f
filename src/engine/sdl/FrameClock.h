#pragma once
// Frame pacing without SDL, so its arithmetic can be tested on its own. The
// backend feeds it the real clock and sleeps for what it answers.

namespace engine::sdl {

class FrameClock {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;

    explicit FrameClock(bool fixedStep) : fixedStep(fixedStep) {}

    bool IsFixedStep() const { return fixedStep; }
    // targetFps <= 0: no pacing of our own (vertical sync or nothing).
    void SetTargetFps(int fps) { targetFps = fps; }
    int TargetFps() const { return targetFps; }

    // Game-visible seconds: the real clock, or frames x 1/60 in fixed-step mode
    // (a count times a constant, so a long run never drifts).
    double Now(double realSeconds) const;

    // Ends one frame at real time realSeconds and answers how long to sleep.
    // Deadlines follow each other at exact intervals; after a stall of more
    // than a frame the schedule restarts from now instead of racing to catch up.
    double EndFrame(double realSeconds);

private:
    bool fixedStep;
    int targetFps = 60;
    long long frameCount = 0;
    bool started = false;
    double lastDue = 0;
};

}  // namespace engine::sdl
