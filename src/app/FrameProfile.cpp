/*
 * Sorts frame timings into phases named after what is on screen and turns them into three text
 * tables. CurrentPhase supplies a name, Record files one sample under a name, and Report does the
 * statistics at the end from all the samples kept, so memory use grows with the length of the run.
 * Memory figures come from Linux's /proc, which Record reads again for each frame.
 */
#include "app/FrameProfile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "engine/Scenes.h"
#include "play/BlockGame.h"
#include "play/GameUI.h"

namespace app {

std::string FrameProfile::CurrentPhase() {
    std::string name = engine::Scenes::ActiveName();
    const play::BlockGame* game = play::BlockGame::Current();
    if (!game) return name;
    // States other than the three named share the default branch, where the dialog decides between
    // the two labels.
    switch (game->GetGameState()) {
        case core::GameState::Preparing:
            return name + ": setting up";
        case core::GameState::Running:
        case core::GameState::Paused:
            return name + ": play";
        default: {
            // A missing or different kind of gameUI gives null here and is reported as finishing.
            const auto* screen = dynamic_cast<const play::GameUI*>(game->gameUI);
            return name + (screen && screen->IsResultDialogOnScreen() ? ": result dialog" : ": finishing");
        }
    }
}

namespace {

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"), as MB.
double StatusMegabytes(const char* field) {
    // For "VmRSS:   20480 kB" the number is read after the field name, past the blanks and up to
    // "kB", giving 20 MB. If the file does not open, the loop never runs and the answer is 0.
    std::ifstream status("/proc/self/status");
    const std::string name = field;
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::atof(line.c_str() + name.size()) / 1024.0;
    return 0;
}

}  // namespace

double FrameProfile::ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double FrameProfile::PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

// A new name opens a new phase at the end of the list, which keeps the report in order of first
// appearance.
void FrameProfile::Record(const std::string& phase, const Sample& sample, uint64_t frame) {
    auto it = std::find_if(phases.begin(), phases.end(), [&](const Phase& p) { return p.name == phase; });
    if (it == phases.end()) {
        phases.push_back({phase, {}, {}, 0, {}, 0, 0, 0, 0});
        it = phases.end() - 1;
    }
    it->presented += sample.presented ? 1 : 0;
    it->scaledCopies += sample.scaledCopies;
    it->turnedCopies += sample.turnedCopies;
    const double ms = sample.seconds * 1000;
    // Compare before the push below, or the frame would be measured against itself. The empty test
    // guards the dereference of max_element, and a tie keeps the earlier frame.
    if (it->milliseconds.empty() || ms > *std::max_element(it->milliseconds.begin(), it->milliseconds.end())) {
        it->worstFrame = frame;
        it->worst = sample;
    }
    it->milliseconds.push_back(ms);
    it->workMilliseconds.push_back((sample.split.updating + sample.split.drawing) * 1000);
    // This is the highest value seen at the moments of recording; a short peak inside a frame can
    // be missed.
    it->peakMegabytes = std::max(it->peakMegabytes, ResidentMegabytes());
}

namespace {
struct Spread {
    double mean, p99, worst;
};
// Takes a copy because it sorts, leaving the phase's own list in frame order. The list must not be
// empty: size() - 1 would wrap. Record ensures this by adding a time to each phase it creates.
Spread SpreadOf(std::vector<double> sorted) {
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    // With 250 samples the index is 247, the third largest; with 50 it is 49, so p99 and worst are
    // the same frame.
    const size_t p99 = std::min(sorted.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(sorted.size())));
    return {mean, sorted[p99], sorted.back()};
}
}  // namespace

std::string FrameProfile::Report() const {
    std::string out =
        "phase                      frames   mean ms    p99 ms  worst ms (frame)  peak MB  drawn  scaled/f  turned/f\n";
    char row[200];
    for (const Phase& p : phases) {
        const Spread t = SpreadOf(p.milliseconds);
        const double frames = static_cast<double>(p.milliseconds.size());
        // A name longer than its column shifts the row, and snprintf cuts the row at the buffer's
        // size. The drawn share is presented frames over all frames: 120 of 240 prints 50%.
        std::snprintf(row, sizeof row, "%-26s %6zu %9.2f %9.2f %9.2f (%5llu) %8.1f %5.0f%% %9.2f %9.2f\n",
                      p.name.c_str(), p.milliseconds.size(), t.mean, t.p99, t.worst,
                      static_cast<unsigned long long>(p.worstFrame), p.peakMegabytes, 100.0 * p.presented / frames,
                      static_cast<double>(p.scaledCopies) / frames, static_cast<double>(p.turnedCopies) / frames);
        out += row;
    }
    out += "worst frames, ms        frame    total   update   record     draw |     text  uploads   copies\n";
    for (const Phase& p : phases) {
        const Split& w = p.worst.split;
        // A 20 ms frame with 4 ms of updates and 10 ms of drawing leaves 6 ms for recording. The
        // floor at 0 hides a negative rest when the parts add up to more than the total.
        const double total = p.worst.seconds;
        // Recording: what the frame did between its updates and its drawing
        // (the sprites and texts asked of the texture cache).
        const double recording = std::max(0.0, total - w.updating - w.drawing);
        std::snprintf(row, sizeof row, "%-22s %6llu %8.2f %8.2f %8.2f %8.2f | %8.2f %8.2f %8.2f\n", p.name.c_str(),
                      static_cast<unsigned long long>(p.worstFrame), total * 1000, w.updating * 1000, recording * 1000,
                      w.drawing * 1000, w.text * 1000, w.uploads * 1000, w.copies * 1000);
        out += row;
    }
    // A paced frame is never shorter than the pacing; this is what the frame itself cost.
    out += "work ms (update + draw)     frames   mean ms    p99 ms  worst ms\n";
    for (const Phase& p : phases) {
        // Ranked separately from the full frame times, so the worst work may belong to another
        // frame than the one shown above.
        const Spread w = SpreadOf(p.workMilliseconds);
        std::snprintf(row, sizeof row, "%-26s %6zu %9.2f %9.2f %9.2f\n", p.name.c_str(), p.workMilliseconds.size(),
                      w.mean, w.p99, w.worst);
        out += row;
    }
    return out;
}

}  // namespace app
