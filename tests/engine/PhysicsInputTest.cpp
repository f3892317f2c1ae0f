#include <array>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/InputSource.h"
#include "engine/Time.h"

using namespace engine;

namespace {

class Physics : public EngineTest {
protected:
    Collider2D* Box(Vec2 at, Vec2 size, float rotation = 0, int layer = 0) {
        auto* g = GameObject::Create("box");
        g->GetTransform().SetLocalPosition(Vec3(at));
        g->GetTransform().SetLocalRotation(rotation);
        g->SetLayer(layer);
        auto* c = g->AddComponent<BoxCollider2D>();
        c->size = size;
        return c;
    }
    int Hits(Vec2 p, uint32_t mask = Physics2D::DEFAULT_RAYCAST_LAYERS) {
        return Physics2D::OverlapPoint(p, buffer, mask);
    }
    // Shared by the queries of a test: after Hits returns n, read only the first n entries.
    std::array<Collider2D*, Physics2D::MAX_HITS> buffer{};
};

TEST_F(Physics, ShapesFollowTheirTransform) {
    auto* box = Box({2, 0}, {2, 1}, 90);  // rotated: 1 wide, 2 tall
    auto* g = GameObject::Create("circle");
    g->GetTransform().SetLocalPosition({-2, 0, 0});
    g->GetTransform().SetLocalScale({2, 2, 1});
    g->AddComponent<CircleCollider2D>()->radius = 0.5f;  // radius 1 in the world
    auto* tri = GameObject::Create("triangle")->AddComponent<PolygonCollider2D>();
    tri->points = {{0, 3}, {1, 3}, {0, 4}};
    struct Case { Vec2 p; Collider2D* expected; };
    // The turned box spans x 1.5 to 2.5 and y -1 to 1, so it holds (2, 0.9) but not (2.9, 0), the
    // reverse of an unturned one. (-2.9, 0) is 0.9 from the circle's centre. (0.8, 3.8) is within
    // the triangle's bounds but beyond its slanted side.
    for (const Case& c : {Case{{2, 0.9f}, box}, Case{{2.9f, 0}, nullptr}, Case{{-2.9f, 0}, g->GetComponent<Collider2D>()},
                          Case{{0.2f, 3.2f}, tri}, Case{{0.8f, 3.8f}, nullptr}}) {
        const int n = Hits(c.p);
        EXPECT_EQ(n, c.expected ? 1 : 0) << c.p.x << "," << c.p.y;
        if (n == 1) {
            EXPECT_EQ(buffer[0], c.expected);
        }
    }
}

TEST_F(Physics, MasksDisabledCollidersAndOverlapsFilterTheQuery) {
    auto* a = Box({0, 0}, {2, 2}, 0, 0);
    auto* b = Box({0.5f, 0}, {2, 2}, 0, 5);
    auto* ignored = Box({0, 0}, {2, 2}, 0, Physics2D::IGNORE_RAYCAST_LAYER);
    // The point is inside all three boxes; the default mask leaves out the third one's layer.
    EXPECT_EQ(Hits({0.2f, 0}), 2);
    EXPECT_EQ(buffer[0], a);
    EXPECT_EQ(buffer[1], b);
    EXPECT_EQ(Hits({0.2f, 0}, 1u << 5), 1);
    EXPECT_EQ(Hits({0.2f, 0}, Physics2D::ALL_LAYERS), 3);
    b->SetEnabled(false);
    ignored->GetGameObject()->SetActive(false);
    // Even a mask of all layers skips a disabled collider and one on an inactive object, so only a
    // is left.
    EXPECT_EQ(Hits({0.2f, 0}, Physics2D::ALL_LAYERS), 1);
    std::array<Collider2D*, 1> one{};
    b->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}, one), 1) << "never more than the buffer holds";
}

using Touches = EngineTest;

TEST_F(Touches, PhasesPositionsAndMovementFollowTheFinger) {
    fake->Press(7, {100, 100});
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Compared only with its own later value; the test does not expect the platform's 7 here.
    const int id = Input::GetTouch(0).fingerId;
    eng->RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    fake->Move(7, {110, 95});
    eng->RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -5}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, id);
    fake->Release(7);
    eng->RunFrame();
    // A lifted finger stays listed for one frame as Ended, so game code can react to it, and is
    // gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
    eng->RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, ATapWithinOneFrameIsStillSeenAsPressThenRelease) {
    // Both events arrive before the frame runs. The release is held over to the second frame, or
    // the Began phase would be lost.
    fake->Press(1, {10, 10});
    fake->Release(1);
    fake->PressBack();
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::BackPressed());
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::BackPressed());
}

// What a finger did since it landed: where and when, how far it strayed, even
// when the press and its moves arrive in one frame; a press of a finger still
// down (its lift was lost) is a new landing.
TEST_F(Touches, EachTouchKnowsWhereAndWhenItLandedAndHowFarItStrayed) {
    eng->RunFrames(3);
    const float landed = Time::Now() + Time::DeltaTime();
    fake->Press(4, {100, 100});
    fake->Move(4, {130, 100});  // the same frame
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vec2{130, 100}));
    EXPECT_EQ(t.pressPosition, (Vec2{100, 100}));
    EXPECT_NEAR(t.pressTime, landed, 1e-4);
    fake->Move(4, {100, 60});
    fake->Move(4, {104, 100});  // out and back within one frame
    eng->RunFrames(2);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.farthest, (Vec2{0, -40}));
    EXPECT_NEAR(t.pressTime, landed, 1e-4) << "the landing time stays";
    fake->Press(4, {300, 200});
    eng->RunFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.pressPosition, (Vec2{300, 200}));
    EXPECT_EQ(t.farthest, (Vec2{0, 0}));
}

// The window going away cancels every finger down; the moves and lifts of a
// finger the engine never saw land are dropped.
TEST_F(Touches, FingersAreCancelledWhenTheWindowGoesAndUnknownOnesIgnored) {
    fake->Press(1, {10, 10});
    fake->Press(2, {20, 20});
    eng->RunFrame();
    fake->CancelTouches();
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Canceled);
    fake->Move(1, {40, 40});
    fake->Release(2);
    eng->RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A source of its own (an automatic player's finger) is read every frame after
// the platform, and its touches are touches like any other.
TEST_F(Touches, AnInputSourcesTouchesArriveLikeTheMachinesOwn) {
    struct Script : InputSource {
        std::vector<PlatformEvent> next;
        void Poll(std::vector<PlatformEvent>& out) override {
            out.insert(out.end(), next.begin(), next.end());
            next.clear();
        }
    };
    auto script = std::make_shared<Script>();
    Input::AddSource(script);
    PlatformEvent down;
    down.phase = PointerPhase::Down;
    down.fingerId = 9;
    down.position = {50, 60};
    script->next.push_back(down);
    fake->Press(1, {10, 10});
    eng->RunFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{50, 60}));
    Input::RemoveSource(script.get());
    script->next.push_back(down);
    eng->RunFrame();
    EXPECT_EQ(Input::TouchCount(), 2) << "a removed source is no longer read";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

// One press of the back key is acted on once: by the topmost layer over the
// game while one is open, else by the first part of the game that takes it.
TEST_F(Touches, TheBackKeyIsUsedOnceAndTheTopmostLayerGetsItFirst) {
    const int low = 0, high = 0;
    struct Case {
        std::vector<const void*> layers;
        const void* getsIt;  // null: the game below
    };
    for (const Case& c : {Case{{}, nullptr}, Case{{&low}, &low}, Case{{&low, &high}, &high}}) {
        for (const void* layer : c.layers) Input::PushBackLayer(layer);
        fake->PressBack();
        eng->RunFrame();
        EXPECT_EQ(Input::BackPressed(), c.getsIt == nullptr);
        for (const void* layer : c.layers) EXPECT_EQ(Input::TakeBackFor(layer), layer == c.getsIt);
        if (!c.getsIt) {
            EXPECT_TRUE(Input::TakeBack());
            EXPECT_FALSE(Input::TakeBack()) << "a second reader of the same press";
        }
        EXPECT_FALSE(Input::BackPressed()) << "used, so nothing below sees it";
        for (const void* layer : c.layers) Input::PopBackLayer(layer);
    }
    // Without a new press nobody gets one, layers gone or not.
    eng->RunFrame();
    EXPECT_FALSE(Input::TakeBack());
}

TEST_F(Touches, WorldPointsGoThroughTheMainCamera) {
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->orthographicSize = 5.4f;  // 960 x 540: 50 pixels per unit
    EXPECT_EQ(Camera::Main(), cam);
    // The screen's centre is (480, 270): 100 pixels right is 2 units, and 50 less in y is 1 unit
    // down, so screen y grows upwards.
    const Vec3 w = cam->ScreenToWorldPoint({480 + 100, 270 - 50, 0});
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, -1, 1e-5);
    fake->PressAtWorld(0, {2, -1});
    eng->RunFrame();
    // The way back: 480 + 2 * 50 = 580 and 270 - 1 * 50 = 220.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 580, 1e-3);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 220, 1e-3);
}

// A key repeats while held, at any frame rate; one let go during a frame
// longer than the repeat delay (a machine under load) was pressed once.
TEST(Keys, AKeyLetGoDuringALongFrameIsPressedOnceAndAHeldOneRepeats) {
    struct Case {
        const char* name;
        double frameTime;
        int heldFrames;  // frames between the key going down and coming up
        int presses;     // at least this many; exactly this many for a tap
        bool tap;
    };
    const Case cases[] = {
        {"a tap at 60 frames a second", 1.0 / 60, 1, 1, true},
        {"a tap in half-second frames", 0.5, 1, 1, true},
        {"held 1 s at 60 frames a second", 1.0 / 60, 60, 3, false},
        {"held 2 s in half-second frames", 0.5, 4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform::Options options;
        options.frameTime = c.frameTime;
        auto platform = std::make_unique<HeadlessPlatform>(options);
        HeadlessPlatform* keys = platform.get();
        Engine engine(std::move(platform));
        int presses = 0;
        keys->KeyDown(Key::Right);
        for (int i = 0; i < c.heldFrames; ++i) {
            engine.RunFrame();
            presses += Input::KeyPressed(Key::Right);
        }
        keys->KeyUp(Key::Right);
        for (int i = 0; i < 3; ++i) {
            engine.RunFrame();
            presses += Input::KeyPressed(Key::Right);
        }
        if (c.tap)
            EXPECT_EQ(presses, c.presses);
        else
            EXPECT_GE(presses, c.presses);
    }
}

}  // namespace
