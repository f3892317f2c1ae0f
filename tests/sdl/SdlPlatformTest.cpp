// The SDL backend in its offscreen mode: real SDL, real drawing, no display.
// Pixels are read back from screenshots.
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using engine::Color;
using engine::PlatformEvent;
using engine::PointerPhase;
using engine::sdl::SdlOptions;
using engine::sdl::SdlPlatform;

// Left half red, right half blue: shows which way a sprite faces.
constexpr const char* HALVES_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">)"
    R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000"/><rect x="1" y="0" width="1" height="1" fill="#0000ff"/></svg>)";

struct Rgb {
    int r, g, b;
};

class SdlPlatformTest : public ::testing::Test {
protected:
    static constexpr int W = 320, H = 180;

    void SetUp() override {
        SdlOptions options;
        options.offscreen = true;
        options.width = W;
        options.height = H;
        options.keepFrames = true;
        options.assetsDir = TESSERA_ASSETS_DIR;
        dir = std::filesystem::temp_directory_path() /
              ("tessera_sdl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        options.dataDir = (dir / "data").string();
        platform = std::make_unique<SdlPlatform>(options);
    }
    void TearDown() override {
        platform.reset();
        std::filesystem::remove_all(dir);
    }

    // Draws the commands on black and gives back the frame's pixels.
    SDL_Surface* Frame(const std::vector<engine::DrawCommand>& commands) {
        platform->BeginFrame(Color::Black());
        for (const auto& c : commands) platform->Draw(c);
        platform->EndFrame();
        return Shown();
    }
    // The pixels on screen now, read back through a screenshot.
    SDL_Surface* Shown() {
        const std::string png = (dir / "frame.png").string();
        EXPECT_TRUE(platform->SaveScreenshot(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
    // Pixel at x, y counted from the lower-left corner, as the engine counts.
    static Rgb At(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    static bool IsRed(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
    static bool IsBlue(Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; }
    static bool IsBlack(Rgb c) { return c.r < 10 && c.g < 10 && c.b < 10; }

    engine::DrawCommand Quad(engine::TextureInfo t, engine::Vec2 center) {
        engine::DrawCommand c;
        c.texture = t.id;
        c.center = center;
        c.size = {static_cast<float>(t.width), static_cast<float>(t.height)};
        return c;
    }

    std::filesystem::path dir;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, ScreenIsTheWindowSizeAndDataFolderIsMade) {
    EXPECT_EQ(platform->ScreenSize(), (engine::Vec2i{W, H}));
    EXPECT_TRUE(std::filesystem::is_directory(platform->DataDir()));
    platform->SetResolution(960, 540, true);
    EXPECT_EQ(platform->RequestedResolution(), (engine::Vec2i{960, 540}));
    EXPECT_EQ(platform->ScreenSize(), (engine::Vec2i{W, H})) << "drawing stays at the output size";
}

TEST_F(SdlPlatformTest, SvgIsRasterisedAtExactlyTheAskedSize) {
    // 2:1 art asked at other shapes and odd sizes: the box is what was asked.
    for (auto [w, h] : {std::pair{40, 20}, std::pair{33, 7}, std::pair{10, 30}}) {
        const auto t = platform->LoadImage({"", HALVES_SVG}, w, h);
        ASSERT_TRUE(t.Valid());
        EXPECT_EQ(t.width, w);
        EXPECT_EQ(t.height, h);
    }
    const auto natural = platform->LoadImage({"", HALVES_SVG}, 0, 0);
    EXPECT_TRUE(natural.Valid());
    const auto byWidth = platform->LoadImage({"", HALVES_SVG}, 80, 0);
    EXPECT_EQ(byWidth.height, 40) << "one side given: the other keeps the aspect";
}

TEST_F(SdlPlatformTest, DrawsWithTheOriginAtTheLowerLeft) {
    const auto t = platform->LoadImage({"", HALVES_SVG}, 40, 20);
    SDL_Surface* f = Frame({Quad(t, {30, 20})});  // covers x 10..49, y 10..29
    EXPECT_TRUE(IsRed(At(f, 12, 12)));
    EXPECT_TRUE(IsRed(At(f, 29, 28)));
    EXPECT_TRUE(IsBlue(At(f, 31, 12)));
    EXPECT_TRUE(IsBlue(At(f, 48, 28)));
    EXPECT_TRUE(IsBlack(At(f, 9, 20)));
    EXPECT_TRUE(IsBlack(At(f, 50, 20)));
    EXPECT_TRUE(IsBlack(At(f, 30, 9)));
    EXPECT_TRUE(IsBlack(At(f, 30, 30)));
    EXPECT_TRUE(IsBlack(At(f, 30, H - 15))) << "nothing drawn near the top";
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, PositiveAnglesTurnCounterClockwise) {
    const auto t = platform->LoadImage({"", HALVES_SVG}, 40, 20);
    // Where the red (left) half goes, probed 10 pixels from the centre.
    struct Case {
        float angle;
        engine::Vec2i red;
        engine::Vec2i blue;
    };
    const Case cases[] = {
        {90, {0, -10}, {0, 10}},   {180, {10, 0}, {-10, 0}}, {270, {0, 10}, {0, -10}},
        {-90, {0, 10}, {0, -10}},  {450, {0, -10}, {0, 10}}, {89, {0, -10}, {0, 10}},  // nearly a quarter
        // Free angles: a small picture is drawn from its turned copy for the nearest few degrees.
        {45, {-7, -7}, {7, 7}},    {30, {-9, -5}, {9, 5}},   {200, {9, 3}, {-9, -3}},
    };
    for (const auto& c : cases) {
        auto quad = Quad(t, {100, 90});
        quad.angle = c.angle;
        SDL_Surface* f = Frame({quad});
        EXPECT_TRUE(IsRed(At(f, 100 + c.red.x, 90 + c.red.y))) << c.angle;
        EXPECT_TRUE(IsBlue(At(f, 100 + c.blue.x, 90 + c.blue.y))) << c.angle;
        if (std::abs(std::remainder(c.angle, 180.0f)) > 60) {
            EXPECT_TRUE(IsBlack(At(f, 85, 90))) << c.angle << ": turned, it is only 20 wide";
        }
        SDL_FreeSurface(f);
    }
}

TEST_F(SdlPlatformTest, PicturesUpToABalloonsSizeAtFullScreenTurnFromCopies) {
    // Swaying balloons on a big screen are a few hundred pixels tall: turned
    // afresh every draw they cost the completed dialog most of its frame.
    const engine::Vec2i sizes[] = {{40, 20}, {133, 265}, {186, 372}};
    for (const engine::Vec2i size : sizes) {
        const auto t = platform->LoadImage({"", HALVES_SVG}, size.x, size.y);
        const uint64_t before = platform->TurnedCopies();
        for (const float angle : {45.0f, 48.0f, 45.0f}) {
            auto quad = Quad(t, {160, 90});
            quad.angle = angle;
            SDL_Surface* f = Frame({quad});
            if (angle == 45.0f) {
                EXPECT_TRUE(IsRed(At(f, 160 - 7, 90 - 7))) << size.x << "x" << size.y;
                EXPECT_TRUE(IsBlue(At(f, 160 + 7, 90 + 7))) << size.x << "x" << size.y;
            }
            SDL_FreeSurface(f);
        }
        EXPECT_EQ(platform->TurnedCopies(), before) << size.x << "x" << size.y << ": drawn from its turned copies";
    }
}

TEST_F(SdlPlatformTest, SourceRectTintAndClipApply) {
    const auto t = platform->LoadImage({"", HALVES_SVG}, 40, 20);
    auto rightHalf = Quad(t, {30, 50});
    rightHalf.source = {0.5f, 0, 0.5f, 1};
    rightHalf.size = {20, 20};
    auto tinted = Quad(t, {100, 50});
    tinted.tint = {0, 0, 0, 1};  // multiplied to black
    auto hidden = Quad(t, {30, 20});
    hidden.tint.a = 0;
    auto clipped = Quad(t, {200, 50});  // x 180..219, clipped to 180..199
    clipped.clip = true;
    clipped.clipRect = {180, 0, 20, H};
    SDL_Surface* f = Frame({rightHalf, tinted, hidden, clipped});
    EXPECT_TRUE(IsBlue(At(f, 22, 50)));
    EXPECT_TRUE(IsBlack(At(f, 95, 50)));
    EXPECT_TRUE(IsBlack(At(f, 30, 20)));
    EXPECT_TRUE(IsRed(At(f, 185, 50)));
    EXPECT_TRUE(IsBlack(At(f, 210, 50)));
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, OpaquePicturesStillFade) {
    // A picture with no transparent pixel is copied unblended at full
    // opacity; faded, it must blend again.
    const auto red = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#ff0000"/></svg>)"},
        40, 40);
    const auto blue = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#0000ff"/></svg>)"},
        20, 20);
    auto half = Quad(blue, {50, 50});
    half.tint.a = 0.5f;
    SDL_Surface* f = Frame({Quad(red, {50, 50}), half, Quad(red, {150, 50}), Quad(blue, {150, 50})});
    const Rgb mixed = At(f, 50, 50);
    EXPECT_GT(mixed.r, 100);
    EXPECT_GT(mixed.b, 100);
    EXPECT_TRUE(IsBlue(At(f, 150, 50)));
    EXPECT_TRUE(IsRed(At(f, 135, 50)));
    SDL_FreeSurface(f);
    // Opaque pictures are kept in the window's own format: their turned,
    // tinted and angled copies must still read them as opaque.
    auto turned = Quad(blue, {50, 50});
    turned.angle = 90;
    auto tilted = Quad(blue, {150, 50});
    tilted.angle = 30;
    auto tinted = Quad(red, {250, 50});
    tinted.tint = {1, 1, 1, 0.99f};
    for (int i = 0; i < 4; ++i) SDL_FreeSurface(Frame({turned, tilted, tinted}));  // steady tint: its copy
    f = Frame({turned, tilted, tinted});
    EXPECT_TRUE(IsBlue(At(f, 50, 50)));
    EXPECT_TRUE(IsBlue(At(f, 150, 50)));
    EXPECT_TRUE(IsRed(At(f, 250, 50)));
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, FilesThatAreMissingGiveClearResults) {
    EXPECT_FALSE(platform->LoadImage({"sprites/no_such_picture.svg", ""}, 10, 10).Valid());
    EXPECT_FALSE(platform->LoadImage({"", "<svg broken"}, 10, 10).Valid());
    EXPECT_EQ(platform->LoadSound("sounds/no_such_sound.wav"), -1);
    EXPECT_FALSE(platform->SaveScreenshot((dir / "no_folder" / "x.png").string()));
}

TEST_F(SdlPlatformTest, SoundsLoadOnceAndOverlap) {
    const int click = platform->LoadSound("sounds/click.wav");
    ASSERT_GE(click, 0);
    EXPECT_EQ(platform->LoadSound("sounds/click.wav"), click);
    platform->PlaySound(click, 1.0f);
    platform->PlaySound(click, 0.5f);  // the same frame: both take a channel
}

TEST_F(SdlPlatformTest, TextIsMeasuredAsItIsRendered) {
    const auto t = platform->RenderText("Tessera", 48, true);
    ASSERT_TRUE(t.Valid()) << "a font should be installed (fonts-sil-andika)";
    EXPECT_EQ((engine::Vec2i{t.width, t.height}), platform->MeasureText("Tessera", 48, true));
    const auto twoLines = platform->RenderText("one\ntwo", 20, false);
    EXPECT_EQ((engine::Vec2i{twoLines.width, twoLines.height}), platform->MeasureText("one\ntwo", 20, false));
    EXPECT_GT(twoLines.height, platform->MeasureText("one", 20, false).y);
}

TEST_F(SdlPlatformTest, OffscreenRunsOnTheFixedStep) {
    const double start = platform->Now();
    platform->WaitForNextFrame();
    platform->WaitForNextFrame();
    EXPECT_DOUBLE_EQ(platform->Now() - start, 2.0 / 60.0);
}

TEST_F(SdlPlatformTest, TranslatesInputEvents) {
    std::vector<PlatformEvent> events;
    platform->PollEvents(events);  // whatever the driver sent at start
    events.clear();

    auto finger = [](Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERMOTION, 7, 3, 0.5f, 0.5f);  // never went down: passed on, the engine drops it
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 7, 0, 0.5f, 1.0f);
    finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.0f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    SDL_PushEvent(&minimised);  // told once
    SDL_Event restored = minimised;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);

    platform->PollEvents(events);
    using K = PlatformEvent::Kind;
    struct Expected {
        K kind;
        PointerPhase phase;
        int64_t finger;
        engine::Vec2 position;
    };
    const Expected expected[] = {
        {K::Pointer, PointerPhase::Move, 4, {160, 90}},
        {K::Pointer, PointerPhase::Down, 0, {80, 135}},     // the mouse, y flipped
        {K::Pointer, PointerPhase::Down, 1, {160, 0}},      // a real finger, shifted past the mouse
        {K::Pointer, PointerPhase::Up, 0, {160, 180}},
        {K::Back, PointerPhase::Down, 0, {}},
        {K::CancelTouches, PointerPhase::Down, 0, {}},      // the fingers still down when hidden
        {K::Suspend, PointerPhase::Down, 0, {}},
        {K::Resume, PointerPhase::Down, 0, {}},
    };
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        if (expected[i].kind != K::Pointer) continue;
        EXPECT_EQ(events[i].phase, expected[i].phase) << i;
        EXPECT_EQ(events[i].fingerId, expected[i].finger) << i;
        if (expected[i].phase != PointerPhase::Cancel) {
            EXPECT_EQ(events[i].position, expected[i].position) << i;
        }
    }
}

TEST_F(SdlPlatformTest, AStillScreenIsNotDrawnAgain) {
    const auto t = platform->LoadImage({"", HALVES_SVG}, 40, 20);
    SDL_Surface* first = Frame({Quad(t, {30, 20})});
    const uint64_t presented = platform->FramesPresented();
    SDL_Surface* same = Frame({Quad(t, {30, 20})});
    EXPECT_EQ(platform->FramesPresented(), presented) << "the same calls again: nothing to draw";
    EXPECT_EQ(platform->FramesUnchanged(), 1u);
    EXPECT_TRUE(IsRed(At(same, 12, 12))) << "the screen still shows the frame";
    // Any change is drawn: a moved picture, a new tint, a new clear colour.
    auto moved = Quad(t, {31, 20});
    SDL_Surface* next = Frame({moved});
    EXPECT_EQ(platform->FramesPresented(), presented + 1);
    EXPECT_TRUE(IsRed(At(next, 11, 12)));
    platform->BeginFrame({0, 0, 1, 1});
    platform->Draw(moved);
    platform->EndFrame();
    EXPECT_EQ(platform->FramesPresented(), presented + 2);
    for (SDL_Surface* s : {first, same, next}) SDL_FreeSurface(s);
}

TEST_F(SdlPlatformTest, ASteadyTintLooksAsTheFirstTintedFrame) {
    // After a few frames a held tint is drawn from a copy with it multiplied in.
    const auto white = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#ffffff"/></svg>)"},
        40, 40);
    auto tinted = Quad(white, {50, 50});
    tinted.tint = {1, 0.5f, 0, 0.6f};
    std::vector<Rgb> seen;
    for (int frame = 0; frame < 6; ++frame) {
        tinted.center.x = 50.0f + static_cast<float>(frame % 2);  // a change, so every frame is drawn
        SDL_Surface* f = Frame({tinted});
        seen.push_back(At(f, 60, 50));
        SDL_FreeSurface(f);
    }
    for (const Rgb& c : seen) {
        EXPECT_NEAR(c.r, seen[0].r, 2);
        EXPECT_NEAR(c.g, seen[0].g, 2);
        EXPECT_NEAR(c.b, seen[0].b, 2);
    }
    EXPECT_NEAR(seen[0].r, 153, 3);
    EXPECT_NEAR(seen[0].g, 77, 3);
    EXPECT_LT(seen[0].b, 3);
}

TEST_F(SdlPlatformTest, APictureOfOneColourLooksAsATintedCopyOfIt) {
    // A one-colour picture (a curtain, a shade) is drawn as a filled
    // rectangle; one with a single other pixel is copied as pictures are.
    // Tinted, faded, clipped and cut by its source they must look the same.
    const char* plain = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect width="40" height="40" fill="#ffeecc"/></svg>)";
    const char* marked = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect width="40" height="40" fill="#ffeecc"/>)"
                         R"(<rect width="1" height="1" fill="#000000"/></svg>)";
    const auto halves = platform->LoadImage({"", HALVES_SVG}, 80, 40);
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "one colour" : "a copy");
        const auto picture = platform->LoadImage({"", kind == 0 ? plain : marked}, 40, 40);
        auto faded = Quad(picture, {100, 60});  // x 80..119, y 40..79
        faded.tint = {0.2f, 0.6f, 1.0f, 0.5f};
        faded.clip = true;
        faded.clipRect = {0, 0, 110, H};  // cuts off x 110..119
        auto cut = Quad(picture, {240, 60});
        cut.source = {0, 0, 0.5f, 1};  // the left half, drawn 20 wide: x 230..249
        cut.size = {20, 40};
        cut.tint = {0, 0, 0, 0.75f};
        SDL_Surface* f = Frame({Quad(halves, {100, 60}), Quad(halves, {240, 60}), faded, cut});
        const Rgb overRed = At(f, 85, 60), overBlue = At(f, 105, 60);
        EXPECT_NEAR(overRed.r, (255 + 51) / 2, 2);
        EXPECT_NEAR(overRed.g, (0 + 143) / 2, 2);
        EXPECT_NEAR(overBlue.b, (255 + 204) / 2, 2);
        EXPECT_TRUE(IsBlue(At(f, 112, 60))) << "clipped off";
        EXPECT_NEAR(At(f, 232, 60).r, 64, 2) << "red, darkened to a quarter";
        EXPECT_NEAR(At(f, 245, 60).b, 64, 2);
        EXPECT_TRUE(IsBlue(At(f, 252, 60))) << "past the source's half";
        EXPECT_NEAR(At(f, 85, 40).r, overRed.r, 2) << "its bottom row";
        EXPECT_TRUE(IsBlack(At(f, 85, 39))) << "below it";
        SDL_FreeSurface(f);
    }
}

TEST_F(SdlPlatformTest, AFilledRectangleLooksAsAWhitePictureTintedItsColour) {
    // Plain panels and shades are rectangle commands with no picture: they
    // must land, blend, clip and hide what lies under them to the pixel as
    // a few white texels tinted their colour did.
    const auto white = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#ffffff"/></svg>)"}, 4, 4);
    const auto halves = platform->LoadImage({"", HALVES_SVG}, 80, 40);
    auto shapes = [&](bool asRectangles) {
        std::vector<engine::DrawCommand> commands{Quad(halves, {100, 60}), Quad(halves, {240, 60})};
        struct Shape {
            engine::Vec2 center, size;
            Color colour;
            bool clip;
        };
        const Shape shapes[] = {
            {{100.3f, 60.6f}, {61.5f, 23.2f}, {0.2f, 0.6f, 1.0f, 0.5f}, false},  // a shade, off the whole pixels
            {{240, 60}, {30, 50}, {0, 0, 0, 1}, true},                           // an opaque panel, clipped
            {{160, 150}, {320, 20}, {1, 0.9f, 0.2f, 0.25f}, false},               // a faint band across
        };
        for (const Shape& shape : shapes) {
            engine::DrawCommand c = Quad(white, shape.center);
            c.size = shape.size;
            c.tint = shape.colour;
            c.clip = shape.clip;
            c.clipRect = {0, 0, 245, H};
            if (asRectangles) {
                c.kind = engine::DrawCommand::Kind::Rectangle;
                c.texture = 0;
            }
            commands.push_back(c);
        }
        return Frame(commands);
    };
    SDL_Surface* pictures = shapes(false);
    SDL_Surface* rectangles = shapes(true);
    ASSERT_EQ(pictures->h * pictures->pitch, rectangles->h * rectangles->pitch);
    EXPECT_EQ(std::memcmp(pictures->pixels, rectangles->pixels, static_cast<size_t>(pictures->h * pictures->pitch)), 0);
    EXPECT_TRUE(IsBlack(At(rectangles, 240, 60))) << "the panel drawn";
    EXPECT_TRUE(IsBlue(At(rectangles, 250, 60))) << "clipped off";
    SDL_FreeSurface(pictures);
    SDL_FreeSurface(rectangles);
}

TEST_F(SdlPlatformTest, ABigPictureFadingLooksAsASmallOneFadingDoes) {
    // Big faded copies are blended by our own code, small ones by the
    // renderer: the same picture faded the same must look the same.
    const char* shade = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 1">)"
                        R"(<rect width="1" height="1" fill="#ff8000"/><rect x="1" width="1" height="1" fill="#2060c0" opacity="0.6"/>)"
                        R"(<rect x="2" width="2" height="1" fill="#ffffff" opacity="0.3"/></svg>)";
    const auto big = platform->LoadImage({"", shade}, 320, 130);   // 41 600 texels
    const auto small = platform->LoadImage({"", shade}, 160, 40);  // 6 400
    const auto halves = platform->LoadImage({"", HALVES_SVG}, W, H);
    struct Case {
        float scale;
        std::vector<std::pair<int, int>> probes;  // x in the big one, x in the small one: the same part, over red
    };
    const Case cases[] = {
        {1.0f, {{20, 10}, {100, 50}, {140, 70}}},
        // Scaled by a quarter, the big one past both sides of the screen.
        {1.25f, {{10, 5}, {110, 55}}},
    };
    for (const Case& c : cases) {
        auto fadedBig = Quad(big, {160, 110});  // y 45..174 unscaled
        fadedBig.size = {320 * c.scale, 130 * c.scale};
        fadedBig.tint.a = 0.45f;
        auto fadedSmall = Quad(small, {80, 20});  // y 0..39 unscaled
        fadedSmall.size = {160 * c.scale, 40 * c.scale};
        fadedSmall.tint.a = 0.45f;
        SDL_Surface* f = Frame({Quad(halves, {W / 2.0f, H / 2.0f}), fadedBig, fadedSmall});
        for (auto [bigX, smallX] : c.probes) {
            const Rgb a = At(f, bigX, 110), b = At(f, smallX, 20);
            EXPECT_NEAR(a.r, b.r, 2) << c.scale << ", " << bigX;
            EXPECT_NEAR(a.g, b.g, 2) << c.scale << ", " << bigX;
            EXPECT_NEAR(a.b, b.b, 2) << c.scale << ", " << bigX;
        }
        EXPECT_NEAR(At(f, c.probes[0].first, 110).g, 0.45 * 128, 3) << "orange at 45 %: green comes from the picture alone";
        SDL_FreeSurface(f);
    }
}

TEST_F(SdlPlatformTest, TrianglesAreShadedAndBlendedInOrder) {
    const auto t = platform->LoadImage({"", HALVES_SVG}, 40, 20);
    const std::vector<engine::Vertex> green = {
        {{100, 20}, {0, 1, 0, 1}}, {{160, 20}, {0, 1, 0, 1}}, {{100, 80}, {0, 1, 0, 0}}};
    platform->BeginFrame(Color::Black());
    platform->DrawTriangles(green);
    platform->Draw(Quad(t, {110, 30}));  // drawn after, so on top
    platform->EndFrame();
    SDL_Surface* f = Shown();
    EXPECT_GT(At(f, 140, 22).g, 200) << "opaque along the bottom";
    EXPECT_LT(At(f, 102, 75).g, 40) << "faded towards the clear corner";
    EXPECT_TRUE(IsRed(At(f, 95, 30))) << "the picture over the triangle";
    EXPECT_TRUE(IsBlack(At(f, 150, 70))) << "outside the slanted edge";
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, APictureDrawnAtItsRoundedSizeIsCopiedUnscaled) {
    // Rasterised at 603 x 443 for a drawn size of 602.7 x 442.7 off whole pixels.
    const auto t = platform->LoadImage({"", HALVES_SVG}, 63, 23);
    auto quad = Quad(t, {100.3f, 60.6f});
    quad.size = {62.7f, 22.7f};
    SDL_Surface* f = Frame({quad});
    EXPECT_EQ(platform->ScaledCopies(), 0u);
    EXPECT_TRUE(IsRed(At(f, 69, 60)));
    EXPECT_TRUE(IsBlack(At(f, 68, 60)));
    SDL_FreeSurface(f);
    quad.size = {80, 30};
    SDL_FreeSurface(Frame({quad}));
    EXPECT_EQ(platform->ScaledCopies(), 1u) << "a size really changing is still drawn, scaled";
}

TEST_F(SdlPlatformTest, TrianglesShowAroundAnOpaquePanelDrawnOverThem) {
    // A big panel with rounded corners hides most of a green triangle; the
    // green must still show in its corners and beside it. A small red mark
    // on the panel shows that its opaque middle, copied by itself, lands in place.
    const auto panel = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 240">)"
             R"(<rect width="240" height="240" rx="60" fill="#0000ff"/>)"
             R"(<rect x="150" y="150" width="6" height="6" fill="#ff0000"/></svg>)"},
        240, 240);
    ASSERT_TRUE(panel.Valid());
    const engine::Color green{0, 1, 0, 1};
    const std::vector<engine::Vertex> cover = {{{0, 0}, green}, {{W, 0}, green}, {{0, H * 3}, green}, {{W, 0}, green},
                                               {{W, H}, green}, {{0, H * 3}, green}};
    for (int round = 0; round < 2; ++round) {  // the second frame is drawn over the first
        platform->BeginFrame(Color::Black());
        platform->DrawTriangles(cover);
        auto quad = Quad(panel, {160, 90});
        quad.center.x += static_cast<float>(round);
        platform->Draw(quad);
        platform->EndFrame();
    }
    SDL_Surface* f = Shown();
    EXPECT_TRUE(IsBlue(At(f, 161, 90)));
    EXPECT_TRUE(IsBlue(At(f, 46, 90))) << "the panel's edge, outside its wholly opaque middle";
    // The mark: panel texels 150..155 across and down, the panel at x 41.., from y 209 down.
    EXPECT_TRUE(IsRed(At(f, 193, 56))) << "the mark";
    EXPECT_TRUE(IsBlue(At(f, 186, 56)) && IsBlue(At(f, 200, 56)) && IsBlue(At(f, 193, 49)) && IsBlue(At(f, 193, 63)))
        << "around the mark";
    EXPECT_GT(At(f, 41, 178).g, 200) << "in the panel's rounded corner";
    EXPECT_GT(At(f, 20, 90).g, 200) << "beside the panel";
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, APictureUnderAnOpaquePanelShowsAllAroundIt) {
    // Drawn in strips around the panel that hides its middle: each strip must
    // show its own part of the picture (red left half, blue right half).
    const auto halves = platform->LoadImage({"", HALVES_SVG}, 260, 160);
    const auto panel = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00ff00"/></svg>)"},
        200, 210);
    auto under = Quad(halves, {160, 90});  // x 30..289, y 10..169
    auto over = Quad(panel, {150, 95});   // x 50..249, y -10..199: hides all but the sides
    SDL_Surface* f = Frame({under, over});
    EXPECT_TRUE(IsRed(At(f, 35, 90))) << "left of the panel";
    EXPECT_TRUE(IsBlue(At(f, 280, 90))) << "right of the panel";
    EXPECT_GT(At(f, 150, 90).g, 200) << "the panel on top";
    SDL_FreeSurface(f);
    over.center = {160, 120};  // x 60..259, y 15..224: now a strip shows below
    f = Frame({under, over});
    EXPECT_TRUE(IsRed(At(f, 100, 12))) << "below the panel, left half";
    EXPECT_TRUE(IsBlue(At(f, 220, 12))) << "below the panel, right half";
    EXPECT_TRUE(IsBlue(At(f, 270, 60)));
    SDL_FreeSurface(f);
}

// A plain rectangle drawn from a few white texels looks as one drawn from a
// picture rasterised at its size: opaque, translucent, tinted, clipped, and
// off whole pixels. Only the few texels are held.
TEST_F(SdlPlatformTest, APlainRectangleFromAFewTexelsLooksAsOneRasterisedAtItsSize) {
    constexpr const char* WHITE =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#ffffff"/></svg>)";
    struct Case {
        const char* what;
        engine::Vec2 center, size;
        Color tint;
        bool clip;
    };
    const Case cases[] = {
        {"the whole screen, opaque", {160, 90}, {320, 180}, {0.2f, 0.6f, 1, 1}, false},
        {"a shade over the picture", {160, 90}, {320, 180}, {0, 0, 0, 0.45f}, false},
        {"off whole pixels", {100.3f, 60.6f}, {62.7f, 22.7f}, {1, 0.5f, 0, 0.8f}, false},
        {"clipped", {150, 80}, {200, 100}, {0.3f, 1, 0.3f, 0.9f}, true},
    };
    const auto halves = platform->LoadImage({"", HALVES_SVG}, 200, 100);
    const auto few = platform->LoadImage({"", WHITE}, 4, 4);
    const int64_t heldBefore = platform->HeldPixels().pictures;
    for (const Case& c : cases) {
        const auto sized = platform->LoadImage({"", WHITE}, static_cast<int>(std::lround(c.size.x)),
                                               static_cast<int>(std::lround(c.size.y)));
        auto plain = [&](engine::TextureInfo t) {
            engine::DrawCommand d = Quad(t, c.center);
            d.size = c.size;
            d.tint = c.tint;
            d.clip = c.clip;
            d.clipRect = {100, 40, 90, 50};
            return d;
        };
        SDL_Surface* expected = Frame({Quad(halves, {160, 90}), plain(sized)});
        SDL_Surface* seen = Frame({Quad(halves, {160, 90}), plain(few)});
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb a = At(expected, x, y), b = At(seen, x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        EXPECT_LE(worst, 1) << c.what;  // blending rounds its own way by a step at most
        SDL_FreeSurface(expected);
        SDL_FreeSurface(seen);
        platform->ReleaseTexture(sized.id);
    }
    EXPECT_EQ(platform->HeldPixels().pictures, heldBefore) << "the sized pictures are gone, the few texels stay";
    EXPECT_EQ(platform->ScaledCopies(), 0u) << "a plain rectangle is filled, not scaled";
}

TEST_F(SdlPlatformTest, ATurnedPictureUnderAnOpaquePanelShowsEitherSideOfIt) {
    // A small picture at a free angle is drawn from a turned copy; where a
    // panel drawn later hides its middle, the copy is drawn in strips around
    // it, and each strip must show its own part (red left half, blue right).
    const auto halves = platform->LoadImage({"", HALVES_SVG}, 150, 60);
    const auto panel = platform->LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00ff00"/></svg>)"},
        60, 120);
    auto under = Quad(halves, {160, 90});  // about x 85..234
    under.angle = 3;
    const auto over = Quad(panel, {160, 90});  // x 130..189, y 30..149
    for (int round = 0; round < 2; ++round) {  // the second frame is drawn over the first
        under.angle += static_cast<float>(round) * 3;
        SDL_Surface* f = Frame({under, over});
        EXPECT_TRUE(IsRed(At(f, 100, 90))) << "left of the panel, round " << round;
        EXPECT_TRUE(IsBlue(At(f, 220, 90))) << "right of the panel, round " << round;
        EXPECT_GT(At(f, 160, 90).g, 200) << "the panel on top, round " << round;
        SDL_FreeSurface(f);
    }
}

TEST_F(SdlPlatformTest, AShadeUnderAnOpaquePanelDarkensAllAroundIt) {
    // A one-colour shade over the whole screen, a panel over its middle: the
    // shade is filled around the panel only, and must show on every side.
    const char* black = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#000000"/></svg>)";
    const char* green = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00ff00"/></svg>)";
    const auto halves = platform->LoadImage({"", HALVES_SVG}, W, H);
    auto shade = Quad(platform->LoadImage({"", black}, W, H), {W / 2.0f, H / 2.0f});
    shade.tint.a = 0.5f;
    const auto panel = Quad(platform->LoadImage({"", green}, 200, 100), {170, 100});  // x 70..269, y 50..149
    SDL_Surface* f = Frame({Quad(halves, {W / 2.0f, H / 2.0f}), shade, panel});
    for (auto [x, y] : {std::pair{40, 100}, std::pair{120, 30}, std::pair{120, 165}}) EXPECT_NEAR(At(f, x, y).r, 127, 2) << x << ", " << y;
    EXPECT_NEAR(At(f, 300, 100).b, 127, 2) << "right of the panel";
    EXPECT_EQ(At(f, 170, 100).g, 255) << "the panel, unshaded";
    SDL_FreeSurface(f);
}

TEST_F(SdlPlatformTest, AGrowingPanelHidesTheMiddleOfAFaintShadowBeneathIt) {
    // Both drawn scaled from small pictures (a dialog growing in): the faint
    // shadow is stretched only around the panel, and shows on every side.
    const char* black = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#000000"/></svg>)";
    const char* green = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00ff00"/></svg>)";
    const auto halves = platform->LoadImage({"", HALVES_SVG}, W, H);
    auto shadow = Quad(platform->LoadImage({"", black}, 210, 200), {160, 90});
    shadow.size = {300, 170};  // x 10..309, y 5..174
    shadow.tint.a = 0.5f;
    auto panel = Quad(platform->LoadImage({"", green}, 210, 200), {160, 90});
    panel.size = {260, 140};  // x 30..289, y 20..159
    SDL_Surface* f = Frame({Quad(halves, {W / 2.0f, H / 2.0f}), shadow, panel});
    EXPECT_NEAR(At(f, 20, 90).r, 127, 3) << "left of the panel";
    EXPECT_NEAR(At(f, 300, 90).b, 127, 3) << "right of the panel";
    EXPECT_NEAR(At(f, 100, 12).r, 127, 3) << "above it";
    EXPECT_NEAR(At(f, 200, 167).b, 127, 3) << "below it";
    for (auto [x, y] : {std::pair{32, 22}, std::pair{160, 90}, std::pair{287, 157}}) EXPECT_EQ(At(f, x, y).g, 255) << x << ", " << y;
    SDL_FreeSurface(f);
}

TEST(SdlPictureWorker, PicturesNoLongerWantedNeverArriveAndTheRestDo) {
    // No kept frames: pictures are made on the worker thread.
    const auto dir = std::filesystem::temp_directory_path() / "tessera_sdl_picture_worker";
    SdlOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 36;
    options.dataDir = (dir / "data").string();
    {
        SdlPlatform platform(options);
        std::vector<uint64_t> asked;
        for (int i = 0; i < 6; ++i) asked.push_back(platform.RequestImage({"", HALVES_SVG}, 400 + i, 200));
        platform.DropImage(asked[0]);  // most likely in the worker's hands by now
        platform.DropImage(asked[4]);  // most likely still waiting its turn
        platform.WaitForImages();
        for (size_t i : {1u, 2u, 3u, 5u}) {
            const std::optional<engine::TextureInfo> made = platform.TakeImage(asked[i]);
            ASSERT_TRUE(made && made->Valid()) << "picture " << i;
            EXPECT_EQ(made->width, 400 + static_cast<int>(i));
        }
        // The worker goes in order: the dropped ones were done before the last.
        EXPECT_FALSE(platform.TakeImage(asked[0]));
        EXPECT_FALSE(platform.TakeImage(asked[4]));
    }
    std::filesystem::remove_all(dir);
}

// Two platforms draw the same last frame: one over the frames before it
// (drawn again only in part, or from its kept still beginning), the other
// from nothing. Every pixel must agree.
class SdlPlatformRedraw : public ::testing::Test {
protected:
    // One folder per test: ctest runs them side by side.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tessera_sdl_redraw_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    engine::Vec2i screen{200, 120};
    std::unique_ptr<SdlPlatform> Make(const char* name) {
        SdlOptions options;
        options.offscreen = true;
        options.width = screen.x;
        options.height = screen.y;
        options.dataDir = (dir / name).string();
        return std::make_unique<SdlPlatform>(options);
    }
    std::vector<uint8_t> Pixels(SdlPlatform& p, const char* name) {
        const std::string png = (dir / name).string();
        EXPECT_TRUE(p.SaveScreenshot(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::vector<uint8_t> out(static_cast<const uint8_t*>(rgba->pixels),
                                 static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * rgba->h);
        SDL_FreeSurface(rgba);
        return out;
    }
    static engine::DrawCommand Quad(engine::TextureInfo t, engine::Vec2 at, float angle, Color tint) {
        engine::DrawCommand c;
        c.texture = t.id;
        c.center = at;
        c.size = {static_cast<float>(t.width), static_cast<float>(t.height)};
        c.angle = angle;
        c.tint = tint;
        return c;
    }
    // Six beams from `centre` turned by `angle` (radians), fading to nothing at `reach`: the rays.
    static std::vector<engine::Vertex> Fan(engine::Vec2 centre, float reach, float angle) {
        std::vector<engine::Vertex> fan;
        for (int k = 0; k < 6; ++k) {
            const float b = angle + static_cast<float>(k) * 1.047f;
            fan.push_back({centre, {1, 1, 0.5f, 0.8f}});
            fan.push_back({{centre.x + reach * std::cos(b), centre.y + reach * std::sin(b)}, {1, 0.8f, 0.2f, 0}});
            fan.push_back({{centre.x + reach * std::cos(b + 0.3f), centre.y + reach * std::sin(b + 0.3f)}, {1, 0.8f, 0.2f, 0}});
        }
        return fan;
    }
    // Draws frames 0..last of `scene` on one platform, only the last on another.
    // `tolerance`: how far a channel may be off (a tint baked into a copy
    // rounds once, a tint applied as drawn rounds again).
    void ExpectSameLastFrame(const std::function<void(SdlPlatform&, engine::TextureInfo, int)>& scene, int last,
                             const std::function<void(const SdlPlatform&)>& check, int tolerance = 0) {
        std::vector<uint8_t> over, fresh;
        {
            auto p = Make("over");
            const auto t = p->LoadImage({"", HALVES_SVG}, 40, 20);
            for (int i = 0; i <= last; ++i) scene(*p, t, i);
            check(*p);
            over = Pixels(*p, "over.png");
        }
        {
            auto p = Make("fresh");
            scene(*p, p->LoadImage({"", HALVES_SVG}, 40, 20), last);
            fresh = Pixels(*p, "fresh.png");
        }
        ASSERT_EQ(over.size(), fresh.size());
        size_t differ = 0;
        for (size_t i = 0; i < fresh.size(); ++i) differ += std::abs(over[i] - fresh[i]) > tolerance ? 1 : 0;
        EXPECT_EQ(differ, 0u);
    }
};

TEST_F(SdlPlatformRedraw, AFrameDrawnAgainInPartLooksAsOneDrawnWhole) {
    const std::vector<engine::Vertex> fan = {
        {{10, 10}, {0, 1, 0, 0.7f}}, {{90, 10}, {0, 1, 0, 0.7f}}, {{10, 90}, {1, 1, 0, 0}}};
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            p.DrawTriangles(fan);
            p.Draw(Quad(t, {50.0f + 20.0f * static_cast<float>(i), 40}, 0, {1, 1, 1, 0.8f}));  // moves
            p.Draw(Quad(t, {150, 80}, 30.0f * static_cast<float>(i), Color::White()));         // turns
            p.Draw(Quad(t, {60, 45}, 0, Color::White()));                                      // still, over the mover
            p.EndFrame();
        },
        1, [](const SdlPlatform& p) { EXPECT_EQ(p.FramesInPart(), 1u); });
}

TEST_F(SdlPlatformRedraw, MoversFarApartAndAPictureThatAppearsAreDrawnInPartsAndLookAsOneDrawnWhole) {
    // Two movers in opposite corners (one turning), a still picture over one
    // of them, and a faint picture that only the last frame has.
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            const float f = static_cast<float>(i);
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            p.Draw(Quad(t, {25.0f + 3.0f * f, 15}, 0, Color::White()));
            p.Draw(Quad(t, {170, 100.0f - 2.0f * f}, 10.0f * f, Color::White()));
            if (i == 3) p.Draw(Quad(t, {100, 60}, 0, {1, 1, 1, 0.5f}));
            p.Draw(Quad(t, {30, 20}, 0, Color::White()));
            p.EndFrame();
        },
        3, [](const SdlPlatform& p) { EXPECT_EQ(p.FramesInPart(), 3u); });
}

TEST_F(SdlPlatformRedraw, AFaintTurnedPictureHeldStillIsDrawnFromACopyWithItsTint) {
    // From the third draw on, the tint is baked into the turned copy; a change
    // of tint is drawn with the new one at once.
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            p.Draw(Quad(t, {60.0f + static_cast<float>(i), 50}, 21, {1, 0.5f, 1, i < 5 ? 0.4f : 0.7f}));
            p.EndFrame();
        },
        5, [](const SdlPlatform&) {}, 2);
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            p.Draw(Quad(t, {60.0f + static_cast<float>(i), 50}, 21, {1, 0.5f, 1, 0.4f}));
            p.EndFrame();
        },
        5, [](const SdlPlatform&) {}, 2);
}

TEST_F(SdlPlatformRedraw, APictureThatMovesLessThanAPixelIsNotDrawnAgain) {
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            p.Draw(Quad(t, {50.1f + 0.1f * static_cast<float>(i), 40.2f}, 0, Color::White()));
            p.EndFrame();
        },
        2, [](const SdlPlatform& p) { EXPECT_EQ(p.FramesUnchanged(), 2u); });
}

TEST_F(SdlPlatformRedraw, AFrameOverItsKeptStillBeginningLooksAsOneDrawnWhole) {
    // Still pictures beneath, a turning fan over the whole screen on top (so
    // every frame is drawn whole), and a picture over it all.
    ExpectSameLastFrame(
        [](SdlPlatform& p, engine::TextureInfo t, int i) {
            const std::vector<engine::Vertex> fan = Fan({100, 60}, 150, 0.3f * static_cast<float>(i));
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            for (int k = 0; k < 5; ++k)
                p.Draw(Quad(t, {30.0f + 30.0f * static_cast<float>(k), 30}, 0, {1, 1, 1, 0.5f + 0.1f * static_cast<float>(k)}));
            p.DrawTriangles(fan);
            p.Draw(Quad(t, {100, 100}, 0, Color::White()));
            p.EndFrame();
        },
        3, [](const SdlPlatform& p) { EXPECT_GE(p.FramesOverKept(), 2u); });
}

TEST_F(SdlPlatformRedraw, AKeptStillBeginningLetGoWhenIdleIsMadeAgainAndLooksTheSame) {
    // Whole frames over a still beginning (a turning fan over everything),
    // then a long still screen, then whole frames again.
    const int turning = 4, still = SdlPlatform::UNDER_IDLE_FRAMES + 10;
    std::vector<int64_t> copies;
    auto scene = [&](SdlPlatform& p, engine::TextureInfo t, int i) {
        const float a = 0.3f * static_cast<float>(i < turning ? i : i < turning + still ? turning : i - still);
        const std::vector<engine::Vertex> fan = Fan({100, 60}, 150, a);
        p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
        for (int k = 0; k < 5; ++k) p.Draw(Quad(t, {30.0f + 30.0f * static_cast<float>(k), 30}, 0, Color::White()));
        p.DrawTriangles(fan);
        p.EndFrame();
        if (i == turning - 1 || i == turning + still - 1) copies.push_back(p.HeldPixels().copies);
    };
    const int last = turning + still + 3;
    ExpectSameLastFrame(scene, last, [&](const SdlPlatform& p) {
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_GE(copies[0], int64_t{4} * 200 * 120) << "kept while whole frames start from it";
        EXPECT_EQ(copies[1], 0) << "let go on the still screen";
        EXPECT_GE(p.HeldPixels().copies, int64_t{4} * 200 * 120) << "made again";
        EXPECT_GE(p.FramesOverKept(), 4u);
    });
}

TEST_F(SdlPlatformRedraw, APanelOverTurningRaysAndPicturesLooksAsOneDrawnWhole) {
    // The result dialog's case: still pictures beneath, a turning fan, turned
    // pictures wholly, partly and not behind a panel with rounded corners, and
    // a picture on the panel. What the panel hides is neither copied from the
    // kept beginning nor drawn, so it holds the frame before until the panel
    // covers it; the panel's corners must still show what lies beneath.
    screen = {400, 240};
    engine::TextureInfo panel;
    ExpectSameLastFrame(
        [&](SdlPlatform& p, engine::TextureInfo t, int i) {
            if (p.FramesPresented() == 0)
                panel = p.LoadImage({"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 200">)"
                                         R"(<rect width="240" height="200" rx="40" fill="#f0e0c0"/></svg>)"},
                                    240, 200);
            const std::vector<engine::Vertex> fan = Fan({200, 120}, 300, 0.3f * static_cast<float>(i));
            p.BeginFrame({0.1f, 0.2f, 0.3f, 1});
            for (int k = 0; k < 5; ++k) p.Draw(Quad(t, {30.0f + 80.0f * static_cast<float>(k), 200}, 0, Color::White()));
            p.DrawTriangles(fan);
            const float turn = 10 + 7 * static_cast<float>(i), slide = 15 * static_cast<float>(i);
            p.Draw(Quad(t, {200, 120}, turn, Color::White()));                // wholly behind the panel
            p.Draw(Quad(t, {85 + slide, 60}, -turn, Color::White()));         // sliding out from its left edge
            p.Draw(Quad(t, {92, 32}, turn, Color::White()));                  // in its rounded corner
            p.Draw(Quad(t, {330, 200 - slide}, turn, {1, 1, 1, 0.6f}));       // beside it, faded
            p.Draw(Quad(panel, {200, 120}, 0, Color::White()));               // x 80..319, y 20..219
            p.Draw(Quad(t, {200, 150 + slide}, 0, Color::White()));           // on the panel
            p.EndFrame();
        },
        3, [](const SdlPlatform& p) { EXPECT_GE(p.FramesOverKept(), 2u); },
        2);  // the faded one earns a copy with its tint baked in, which rounds once
}

}  // namespace
