#pragma once
// --profile: the time of every frame, grouped by what was on screen (the
// scene, and in a level whether it is setting up, in play or showing its
// result), printed at exit as mean, 99th percentile and worst frame with the
// peak resident memory. Frames are timed on the wall clock around the whole
// frame, so an offscreen run measures drawing as a weak machine would do it.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameProfile {
public:
    // What is on screen now: "MainMenu", "BlockGame: play", ...
    static std::string CurrentPhase();
    // Resident memory of this process in MB (0 when it cannot be read).
    static double ResidentMegabytes();
    // The most it has been resident since it started, in MB (0 when it cannot be read).
    static double PeakResidentMegabytes();

    // What a frame's time went on (seconds), as the platform counts it: the
    // updates before drawing, the drawing at the frame's end; and within the
    // frame wherever they fall, text made, pixels turned into textures, and
    // turned or tinted copies made.
    struct Split {
        double updating = 0;
        double drawing = 0;
        double text = 0;
        double uploads = 0;
        double copies = 0;
    };
    struct Sample {
        double seconds = 0;
        Split split;
        bool presented = true;  // false: the screen was still, nothing was drawn
        int scaledCopies = 0;   // pictures copied at another size than rasterised
        int turnedCopies = 0;   // pictures turned at a free angle
    };
    void Record(const std::string& phase, const Sample& sample, uint64_t frame);
    // The table, one row per phase in the order they first appeared, then
    // each phase's worst frame split by what it went on.
    std::string Report() const;

private:
    struct Phase {
        std::string name;
        std::vector<double> milliseconds;
        // The frame's own work (updates + drawing), without the wait for the next frame.
        std::vector<double> workMilliseconds;
        uint64_t worstFrame = 0;
        Sample worst;
        double peakMegabytes = 0;
        int presented = 0;
        long scaledCopies = 0;
        long turnedCopies = 0;
    };
    std::vector<Phase> phases;
};

}  // namespace app
