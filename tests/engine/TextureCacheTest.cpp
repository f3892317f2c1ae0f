// The texture cache on the headless platform: rasterising spread over frames,
// the bound on pixels held, what a scene change lets go, and pictures made
// on another thread (a growing picture, a request nobody waits for).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/TextureCache.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

using engine::CachedImage;
using engine::ImageSource;
using engine::TextureCache;
using engine::Vec2i;

// Every reading moves on by 4 ms: each picture seems to take 4 ms to make.
double slowClock() {
    static double now = 0;
    return now += 0.004;
}

ImageSource Picture(int i) { return {"sprites/picture_" + std::to_string(i) + ".svg", ""}; }

// Pictures made as a worker thread makes them: each is ready `delay` frames
// after it was asked for (Tick ends a frame).
class SlowPictures : public engine::HeadlessPlatform {
public:
    int delay = 2;
    int requests = 0;
    int dropped = 0;

    uint64_t RequestImage(const ImageSource& source, int width, int height) override {
        ++requests;
        jobs.push_back({++lastJob, source, width, height, frame + delay});
        return lastJob;
    }
    std::optional<engine::TextureInfo> TakeImage(uint64_t request) override {
        auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.id == request; });
        if (job == jobs.end() || job->readyAt > frame) return std::nullopt;
        const engine::TextureInfo made = LoadImage(job->source, job->width, job->height);
        jobs.erase(job);
        return made;
    }
    void DropImage(uint64_t request) override {
        const auto before = jobs.size();
        std::erase_if(jobs, [&](const Job& j) { return j.id == request; });
        dropped += static_cast<int>(before - jobs.size());
    }
    void Tick() { ++frame; }

private:
    struct Job {
        uint64_t id;
        ImageSource source;
        int width, height;
        int readyAt;
    };
    std::vector<Job> jobs;
    uint64_t lastJob = 0;
    int frame = 0;
};

TEST(TextureCache, RasterisingIsSpreadOverFramesAndEverythingArrives) {
    engine::HeadlessPlatform platform;
    TextureCache cache(platform, slowClock);
    std::vector<CachedImage> links(5);
    std::vector<int> drawnPerFrame;
    for (uint64_t frame = 1; frame <= 4; ++frame) {
        cache.BeginFrame();
        int drawn = 0;
        for (int i = 0; i < 5; ++i) drawn += cache.Image(links[i], Picture(i), {100, 100}, frame).Valid() ? 1 : 0;
        drawnPerFrame.push_back(drawn);
    }
    // 4 ms each against a 6 ms budget: two a frame, the rest wait their turn.
    EXPECT_EQ(drawnPerFrame, (std::vector<int>{2, 4, 5, 5}));
    EXPECT_EQ(platform.TexturesMade(), 5);

    // Resized while over budget: the old texture, drawn scaled, until its turn.
    cache.BeginFrame();
    for (int i = 0; i < 2; ++i) cache.Image(links[i], Picture(9 + i), {10, 10}, 5);  // spends the budget
    const auto old = cache.Image(links[4], Picture(4), {100, 100}, 5);
    cache.Image(links[4], Picture(4), {120, 120}, 6);  // changing size: the old one
    cache.BeginFrame();
    for (int i = 0; i < 2; ++i) cache.Image(links[i], Picture(11 + i), {10, 10}, 7);
    const auto held = cache.Image(links[4], Picture(4), {120, 120}, 7);
    EXPECT_EQ(held.id, old.id) << "no budget left: the old picture, not nothing";
    cache.BeginFrame();
    EXPECT_EQ(cache.Image(links[4], Picture(4), {120, 120}, 8).width, 120);
}

TEST(TextureCache, HeldPixelsStayUnderTheBoundAndTheFrameKeepsWhatItDraws) {
    engine::HeadlessPlatform platform;
    TextureCache cache(platform);
    const Vec2i big{2048, 2048};  // 16 MB each
    std::vector<CachedImage> links(12);
    for (uint64_t frame = 1; frame <= 12; ++frame) {
        cache.BeginFrame();
        ASSERT_TRUE(cache.Image(links[frame - 1], Picture(static_cast<int>(frame)), big, frame).Valid());
        cache.Sweep(frame);
        EXPECT_LE(cache.Bytes(), cache.MaxBytes()) << "frame " << frame;
        EXPECT_EQ(platform.LiveTextures(), cache.Size()) << "what the cache lets go is released";
    }
    cache.BeginFrame();
    const auto last = cache.Image(links[11], Picture(12), big, 13);
    EXPECT_EQ(platform.TexturesMade(), 12) << "the newest picture was kept";
    EXPECT_TRUE(last.Valid());
}

// Pictures are rasterised at the screen's size: the bound follows it, so a big
// screen does not make every scene over the bound and a small one holds less.
TEST(TextureCache, TheBoundFollowsTheScreen) {
    auto boundAt = [](Vec2i screen) {
        engine::HeadlessPlatform::Options options;
        options.screen = screen;
        engine::HeadlessPlatform platform(options);
        return TextureCache(platform).MaxBytes();
    };
    // Small screens keep the floor; larger ones raise the bound with them.
    EXPECT_EQ(boundAt({320, 240}), TextureCache::MIN_BYTES);
    EXPECT_EQ(boundAt({1280, 720}), TextureCache::MIN_BYTES);
    EXPECT_GT(boundAt({2600, 1300}), TextureCache::MIN_BYTES);
    EXPECT_GT(boundAt({3840, 2160}), boundAt({2600, 1300}));
    // At 3840 x 2160 eight full-screen pictures (32 MB each) stay under the bound as they come.
    engine::HeadlessPlatform::Options options;
    options.screen = {3840, 2160};
    engine::HeadlessPlatform platform(options);
    TextureCache cache(platform);
    std::vector<CachedImage> links(8);
    for (uint64_t frame = 1; frame <= 8; ++frame) {
        cache.BeginFrame();
        ASSERT_TRUE(cache.Image(links[frame - 1], Picture(static_cast<int>(frame)), options.screen, frame).Valid());
        cache.Sweep(frame);
        EXPECT_LE(cache.Bytes(), cache.MaxBytes()) << "frame " << frame;
    }
    EXPECT_GE(cache.Size(), 3) << "a scene's few screens of pictures are held";
}

TEST(TextureCache, ASceneChangeLetsGoOfWhatTheNewSceneDoesNotDraw) {
    engine::HeadlessPlatform platform;
    TextureCache cache(platform);
    CachedImage oldScene, kept, newScene;
    cache.BeginFrame();
    cache.Image(oldScene, Picture(1), {50, 50}, 1);
    cache.Image(kept, Picture(2), {50, 50}, 1);
    cache.SceneChanged(2);
    for (uint64_t frame = 2; frame < 20; ++frame) {
        cache.BeginFrame();
        cache.Image(kept, Picture(2), {50, 50}, frame);  // drawn by both scenes
        cache.Image(newScene, Picture(3), {50, 50}, frame);
        cache.Sweep(frame);
    }
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(platform.LiveTextures(), 2);
}

TEST(TextureCache, AGrowingPictureShowsFromItsFirstRequestAndIsMadeExactlyOnceItHoldsStill) {
    // A dialog arriving: its picture grows every frame for a while, then holds.
    SlowPictures platform;
    TextureCache cache(platform);
    CachedImage link;
    std::vector<int> widths;  // drawn, per frame; 0: nothing
    for (uint64_t frame = 1; frame <= 14; ++frame) {
        const int size = 100 + 10 * static_cast<int>(std::min<uint64_t>(frame, 8));
        cache.BeginFrame();
        widths.push_back(cache.Image(link, Picture(1), {size, size}, frame).width);
        cache.Sweep(frame);
        platform.Tick();
        if (frame == 7) {
            EXPECT_EQ(platform.requests, 1) << "one picture made while it grows, not one per size";
        }
    }
    // Asked at 110 in frame 1, ready in frame 3 and drawn scaled; asked again
    // at 180 once it held still (frame 9), ready in frame 11.
    EXPECT_EQ(widths, (std::vector<int>{0, 0, 110, 110, 110, 110, 110, 110, 110, 110, 180, 180, 180, 180}));
    EXPECT_EQ(platform.requests, 2);
    EXPECT_EQ(platform.LiveTextures(), cache.Size());
    EXPECT_EQ(cache.Size(), 1) << "the stand-in at 110 let go once the picture at 180 was drawn";

    // A size that jumps (the window went full screen) asks anew at once.
    CachedImage jumped;
    for (uint64_t frame = 15; frame <= 18; ++frame) {
        cache.BeginFrame();
        widths.push_back(cache.Image(jumped, Picture(2), frame == 15 ? Vec2i{100, 100} : Vec2i{250, 250}, frame).width);
        cache.Sweep(frame);
        platform.Tick();
    }
    EXPECT_EQ(std::vector<int>(widths.end() - 4, widths.end()), (std::vector<int>{0, 0, 0, 250}));
}

TEST(TextureCache, AGrowingPictureAsksForItsRestingSizeEarlyAndDrawsThatScaledDown) {
    // A dialog popping up knows the size it rests at: that picture is asked
    // for as soon as it grows, drawn scaled down once made, and the growth
    // ends on it with nothing more to make. One merely shown smaller (its
    // size holds still) asks for no bigger picture.
    struct Case {
        const char* name;
        bool grows;
        std::vector<int> widths;  // drawn, per frame; 0: nothing
        int requests;
    };
    const Case cases[] = {
        {"growing", true, {0, 0, 110, 180, 180, 180, 180, 180, 180, 180}, 2},
        {"shown smaller", false, {0, 0, 110, 110, 110, 110, 110, 110, 110, 110}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlowPictures platform;
        TextureCache cache(platform);
        CachedImage link;
        std::vector<int> widths;
        for (uint64_t frame = 1; frame <= 10; ++frame) {
            const int size = c.grows ? 100 + 10 * static_cast<int>(std::min<uint64_t>(frame, 8)) : 110;
            cache.BeginFrame();
            widths.push_back(cache.Image(link, Picture(1), {size, size}, frame, {180, 180}).width);
            cache.Sweep(frame);
            platform.Tick();
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(platform.requests, c.requests);
        EXPECT_EQ(cache.Size(), 1) << "the stand-in let go once the resting picture was drawn";
        EXPECT_EQ(platform.LiveTextures(), cache.Size());
    }
}

TEST(TextureCache, APictureNoLongerDrawnIsLetGoWithoutBecomingATexture) {
    SlowPictures platform;
    TextureCache cache(platform);
    CachedImage gone, stays;
    for (uint64_t frame = 1; frame <= 6; ++frame) {
        cache.BeginFrame();
        if (frame == 1) cache.Image(gone, Picture(1), {80, 80}, frame);  // asked once, then never drawn again
        cache.Image(stays, Picture(2), {80, 80}, frame);
        cache.Sweep(frame);
        platform.Tick();
    }
    EXPECT_EQ(platform.dropped, 1);
    EXPECT_EQ(platform.TexturesMade(), 1) << "only the picture still drawn was made into a texture";
    cache.BeginFrame();
    EXPECT_TRUE(cache.Image(stays, Picture(2), {80, 80}, 7).Valid());
}

}  // namespace
