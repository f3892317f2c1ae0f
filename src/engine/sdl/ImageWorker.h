#pragma once
// Pictures rasterised off the main thread: SVG text or image files turned
// into ARGB pixels, with the facts about them (opaque, one colour, an opaque
// middle) found there too, so a frame only copies them into a texture.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/Worker.h"

struct SDL_Surface;

namespace engine::sdl {

// What a picture's pixels are like; found where they are made, so that the
// picture worker, not the frame, pays for converting and scanning them.
struct PixelFacts {
    bool known = false;
    bool opaque = false;  // every pixel
    RectI solid;          // an opaque rectangle inside (texels from the top-left); empty when none
    bool uniform = false; // every pixel the same colour
    uint32_t colour = 0;  // ARGB of every pixel, when uniform
};

// An SVG drawn at exactly width x height (one side 0: the aspect kept); null on failure.
SDL_Surface* RasteriseSvg(const std::string& svgText, int width, int height);
// The whole file into `out`; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

class ImageWorker {
public:
    // `atOnce`: every request is rasterised as it is made (runs that keep
    // frames for a screenshot, which must never miss a picture).
    ImageWorker(std::string assetsDir, bool atOnce);
    ~ImageWorker();
    ImageWorker(const ImageWorker&) = delete;
    ImageWorker& operator=(const ImageWorker&) = delete;

    struct Done {
        uint64_t id = 0;
        SDL_Surface* surface = nullptr;  // prepared; the taker owns it
        PixelFacts facts;
        std::string error;  // why surface is null; empty when nothing needs saying
    };
    uint64_t Request(const ImageSource& source, int width, int height);
    // The finished request, once; nothing while it is still being made.
    std::optional<Done> Take(uint64_t request);
    // Waiting or done, the pixels are freed; being rasterised, when they are done.
    void Drop(uint64_t request);
    // Returns when no request is in flight, or after `longest`.
    void WaitIdle(std::chrono::duration<double> longest);

    // Any thread: the surface's pixels in the textures' format, ARGB (taking
    // it; an ABGR one is swapped in place and keeps its old format's name),
    // and their facts.
    static SDL_Surface* Prepared(SDL_Surface* surface, PixelFacts& facts);

private:
    struct Job {
        uint64_t id = 0;
        std::string name;   // for messages
        std::string bytes;  // SVG text, or the file's contents
        bool svg = true;
        int width = 0, height = 0;
    };
    static Done Rasterise(const Job& job);
    void Make(const Job& job);

    const std::string assetsDir;
    const bool atOnce;
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<Done> done;
    std::set<uint64_t> wanted;  // requests queued or being made and not dropped
    int inFlight = 0;           // queued or being made
    uint64_t lastJob = 0;
    Worker worker;              // last: stopped before what its jobs use goes
};

}  // namespace engine::sdl
