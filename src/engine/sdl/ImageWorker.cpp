/*
 * Turns picture requests into ARGB surfaces together with facts about their pixels. Request reads
 * the bytes on the caller's thread, then either rasterises there or posts the job to the worker,
 * which runs Make; both ways go through Rasterise and Prepared. Results wait in `done` until Take
 * hands them over or Drop frees them. `mutex` guards `done`, `wanted` and `inFlight`, while the
 * slow decoding runs outside it. An id still in `wanted` is what tells Make that its result is to
 * be kept.
 */
#include "engine/sdl/ImageWorker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/sdl/SvgSizing.h"

namespace engine::sdl {
namespace {

bool EndsWithSvg(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // Taking each char as unsigned keeps bytes above 127 from reaching tolower as negative
    // numbers, which is undefined. "A.SVG" and "a.svg" both match.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

bool AllOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    // A format without an alpha mask has no transparency to look for.
    if (!f->Amask) return true;
    // A layout the loop cannot read, or a failed lock, counts as not opaque.
    if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    // Read straight from the pixels: a call per pixel costs milliseconds on a full-screen picture.
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are `pitch` bytes apart, which can be more than w * 4 when they are padded.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                // The break leaves only this row; the outer loop ends through its own test of
                // `opaque`.
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// The biggest centred inset of a big picture where every pixel is opaque; empty when none.
RectI SolidInside(SDL_Surface* surface) {
    constexpr int BIG = 200;  // smaller pictures hide too little to be worth the scan
    const SDL_PixelFormat* f = surface->format;
    const int w = surface->w, h = surface->h;
    // The lock comes last in the chain, so no early return leaves the surface locked.
    if (w < BIG || h < BIG || f->BytesPerPixel != 4 || !f->Amask || SDL_LockSurface(surface) != 0) return {};
    auto opaque = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return (row[x] & f->Amask) == f->Amask;
    };
    // Inset until the four corners are opaque (rounded corners), then check it all.
    int inset = 0;
    // All four corners move inwards together, one pixel a step, by at most a quarter of the
    // shorter side: a 400 x 300 picture stops at 75 at the latest, leaving 250 x 150. Reaching the
    // limit proves nothing; the full scan below decides.
    while (inset < std::min(w, h) / 4 &&
           !(opaque(inset, inset) && opaque(w - 1 - inset, inset) && opaque(inset, h - 1 - inset) &&
             opaque(w - 1 - inset, h - 1 - inset)))
        ++inset;
    RectI solid{inset, inset, w - 2 * inset, h - 2 * inset};
    for (int y = solid.y; y < solid.y + solid.height && solid.width > 0; ++y)
        for (int x = solid.x; x < solid.x + solid.width; ++x)
            if (!opaque(x, y)) {
                // One see-through pixel gives up the whole rectangle, no smaller one is tried. The
                // zero width then ends the outer loop.
                solid = {};
                break;
            }
    SDL_UnlockSurface(surface);
    return solid;
}

// Scales a bitmap once, at load, so frames copy it 1:1.
SDL_Surface* ScaledCopy(SDL_Surface* source, int width, int height) {
    // The linear stretch works only between 32-bit surfaces of the same format, so the source is
    // converted first. The source itself stays the caller's to free.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    SDL_FreeSurface(argb);
    return scaled;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out) {
    // Binary mode keeps image bytes from being changed by line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

SDL_Surface* RasteriseSvg(const std::string& svgText, int width, int height) {
    // Both sides given: draw exactly that box. One side: keep the aspect.
    const std::string sized = width > 0 && height > 0 ? SizeSvgRoot(svgText, width, height) : svgText;
    // The stream reads `sized` in place without copying it, so the string has to live until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // This loader leaves the stream open, so it is closed here, whether or not the drawing worked.
    SDL_RWclose(rw);
    return surface;
}

// Takes over the surface: afterwards only the returned pointer may be used, since a conversion
// frees the one passed in. A null surface gives null and leaves `facts` untouched.
SDL_Surface* ImageWorker::Prepared(SDL_Surface* surface, PixelFacts& facts) {
    if (!surface) return nullptr;
    // The swap needs rows that start on whole 32-bit pixels and a successful lock; otherwise the
    // branch below converts into a new surface.
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && surface->pitch % 4 == 0 && SDL_LockSurface(surface) == 0) {
        // Rasterised pictures come as ABGR: red and blue swapped in place
        // rather than in a second copy, which a worker thread's memory
        // would keep. The pixels are ARGB from here on, whatever the
        // surface says; nothing but their bytes is used.
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const Uint32 p = row[x];
                // Alpha and green stay, the other two bytes trade places: 0xFF332211 keeps
                // 0xFF002200, gains 0x33 at the bottom and 0x11 in the third byte, and becomes
                // 0xFF112233.
                row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        SDL_UnlockSurface(surface);
    } else if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The old surface goes even when the conversion failed, because the caller no longer owns
        // it.
        SDL_FreeSurface(surface);
        if (!argb) return nullptr;
        surface = argb;
    }
    facts.known = true;
    // Both scans look only at the alpha bits, which are the top byte in ABGR and ARGB alike, so a
    // swapped surface with its old format name is still read correctly.
    facts.opaque = AllOpaque(surface);
    facts.solid = facts.opaque ? RectI{0, 0, surface->w, surface->h} : SolidInside(surface);
    // Starts as "there are pixels and they can be read"; the size test protects the read of the
    // first pixel below. The loop then clears it at the first row that differs.
    facts.uniform = surface->w > 0 && surface->h > 0 && SDL_LockSurface(surface) == 0;
    if (facts.uniform) {
        const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
        for (int y = 0; y < surface->h && facts.uniform; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            facts.uniform = std::all_of(row, row + surface->w, [first](Uint32 p) { return p == first; });
        }
        // Set even when the scan found a second colour, so it means something only while `uniform`
        // is true.
        facts.colour = first;
        SDL_UnlockSurface(surface);
    }
    return surface;
}

// Uses nothing but the job, so it runs without the lock on either thread. A failure comes back as
// a null surface with `error` filled in.
ImageWorker::Done ImageWorker::Rasterise(const Job& job) {
    Done done;
    done.id = job.id;
    if (job.svg) {
        done.surface = RasteriseSvg(job.bytes, job.width, job.height);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(job.bytes.data(), static_cast<int>(job.bytes.size()));
        // The 1 hands the stream to the loader, which closes it on success and on failure.
        done.surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (done.surface && (job.width > 0 || job.height > 0)) {
            // One side given: the other follows the picture's aspect.
            SDL_Surface* s = done.surface;
            // A 400 x 300 picture asked for at width 200 and height 0 gets 300 * 200 / 400 = 150
            // as its height. The floor of 1 keeps very thin pictures: 1000 x 2 at width 100 would
            // otherwise round down to height 0.
            const int w = job.width > 0 ? job.width : std::max(1, s->w * job.height / std::max(s->h, 1));
            const int h = job.height > 0 ? job.height : std::max(1, s->h * job.width / std::max(s->w, 1));
            // A picture that already has the right size is kept without a copy.
            if (w != s->w || h != s->h) {
                done.surface = ScaledCopy(s, w, h);
                SDL_FreeSurface(s);
            }
        }
    }
    if (!done.surface) {
        done.error = "cannot read image " + job.name + ": " + IMG_GetError();
        return done;
    }
    done.surface = Prepared(done.surface, done.facts);
    if (!done.surface) done.error = "cannot convert image " + job.name + ": " + SDL_GetError();
    return done;
}

ImageWorker::ImageWorker(std::string assetsDir_, bool atOnce_) : assetsDir(std::move(assetsDir_)), atOnce(atOnce_) {}

ImageWorker::~ImageWorker() {
    // Comes first, since a job still running could add to `done` while the loop below walks it
    // without the lock.
    worker.Stop();
    for (Done& d : done)
        if (d.surface) SDL_FreeSurface(d.surface);
}

// Returns the id to give to Take or Drop. Only the decoding can go to the worker; the file is read
// here. A file that cannot be read still gets an id, with a finished result that carries the
// error.
uint64_t ImageWorker::Request(const ImageSource& source, int width, int height) {
    Job job;
    job.id = ++lastJob;
    job.width = width;
    job.height = height;
    // Generated pictures are SVG text, and `svg` is already true by default.
    if (source.path.empty()) {
        job.name = "generated picture";
        job.bytes = source.svgText;
    } else {
        job.name = source.path;
        job.svg = EndsWithSvg(source.path);
        const std::string fullPath = (std::filesystem::path(assetsDir) / source.path).string();
        if (!ReadWholeFile(fullPath, job.bytes)) {
            std::lock_guard lock(mutex);
            Done missing;
            missing.id = job.id;
            missing.error = "missing image " + fullPath;
            done.push_back(std::move(missing));
            return job.id;
        }
    }
    // The result is in `done` before the id is returned. `wanted` and `inFlight` stay as they are,
    // so WaitIdle has nothing to wait for.
    if (atOnce) {
        Done made = Rasterise(job);
        std::lock_guard lock(mutex);
        done.push_back(std::move(made));
        return job.id;
    }
    {
        // Must happen before Post: a worker that started sooner would not find the id in `wanted`
        // and would throw the job away.
        std::lock_guard lock(mutex);
        wanted.insert(job.id);
        ++inFlight;
    }
    worker.Post([this, job = std::move(job)] { Make(job); });
    return lastJob;
}

// Runs on the worker and looks at `wanted` twice, before the work to save it and after it to
// decide who gets the pixels. Each way out lowers `inFlight` once, or WaitIdle would sit out its
// full time.
void ImageWorker::Make(const Job& job) {
    {
        std::lock_guard lock(mutex);
        if (!wanted.count(job.id)) {
            // Dropped while it waited: nothing to make.
            --inFlight;
            finished.notify_all();
            return;
        }
    }
    Done made = Rasterise(job);
    std::lock_guard lock(mutex);
    // Leaving `wanted` and entering `done` happen under one lock, so Drop finds a live request in
    // one or the other and never in between.
    if (wanted.erase(job.id)) {
        done.push_back(std::move(made));
    } else if (made.surface) {
        SDL_FreeSurface(made.surface);  // dropped while it was made
    }
    --inFlight;
    finished.notify_all();
}

void ImageWorker::WaitIdle(std::chrono::duration<double> longest) {
    // The end is fixed once, so wake-ups from single jobs do not lengthen the wait.
    const auto until = std::chrono::steady_clock::now() + longest;
    std::unique_lock lock(mutex);
    finished.wait_until(lock, until, [this] { return inFlight == 0; });
}

// Also empty for a request that was dropped or already taken. The surface leaves with the result,
// so the destructor no longer frees it.
std::optional<ImageWorker::Done> ImageWorker::Take(uint64_t request) {
    std::lock_guard lock(mutex);
    auto it = std::find_if(done.begin(), done.end(), [request](const Done& d) { return d.id == request; });
    if (it == done.end()) return std::nullopt;
    Done taken = std::move(*it);
    done.erase(it);
    return taken;
}

// An id that is neither finished nor wanted changes nothing, so dropping twice does no harm.
void ImageWorker::Drop(uint64_t request) {
    std::lock_guard lock(mutex);
    auto made = std::find_if(done.begin(), done.end(), [request](const Done& d) { return d.id == request; });
    if (made != done.end()) {
        if (made->surface) SDL_FreeSurface(made->surface);
        done.erase(made);
        return;
    }
    // Queued or being made: its pixels are let go when its turn comes.
    wanted.erase(request);
}

}  // namespace engine::sdl
