// Camera fit and backgrounds on screens of many shapes, through the headless
// platform (which records the rendering resolution the game asked for).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/FrameDispatcher.h"
#include "effects/Background.h"
#include "effects/OrthoCameraFit.h"
#include "effects/RaysBackground.h"
#include "effects/SkyScene.h"
#include "effects/RaysMesh.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/SpriteRenderer.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

using effects::OrthoCameraFit;

// Tests may call Start several times, once for each screen shape. Each call discards the previous
// engine with everything in it, so pointers obtained before the call must not be used after it.
class CameraFitTest : public ::testing::Test {
protected:
    // A fresh engine whose screen has the given size, and a camera with the fit.
    OrthoCameraFit* Start(engine::Vec2i screen) {
        engine::HeadlessPlatform::Options options;
        options.screen = screen;
        eng.reset();  // one engine at a time
        auto owned = std::make_unique<engine::HeadlessPlatform>(options);
        // The plain pointer is taken before ownership moves into the engine. The tests need it to
        // resize the screen and to read back the requested resolution.
        platform = owned.get();
        eng = std::make_unique<engine::Engine>(std::move(owned));
        // Holds back the creation step until Start returns, when the camera and the fit are both
        // in place. Callers can therefore check the fitted result without running a frame.
        engine::BuildScope scope;
        // First, as in every scene: components made before it get no frames.
        engine::GameObject::Create("Dispatcher")->AddComponent<core::FrameDispatcher>();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        return cameraObject->AddComponent<OrthoCameraFit>();
    }

    std::unique_ptr<engine::Engine> eng;
    engine::HeadlessPlatform* platform = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraFitTest, ResolutionAndViewForScreenShapes) {
    struct Case {
        engine::Vec2i screen;
        engine::Vec2i resolution;
        float orthographicSize;
        float scale;
    };
    // The resolution is the screen's shape shrunk to fit inside 960 x 540, and a smaller screen is
    // not enlarged. For 2340 x 1080 the exact height is 443.08 and the expected value is 444, so
    // plain rounding to nearest would fail this row.
    const Case cases[] = {
        {{1280, 720}, {960, 540}, 5.4f, 1.0f},            // 16:9 and big: the design size
        {{960, 540}, {960, 540}, 5.4f, 1.0f},             // exactly the design size
        {{800, 480}, {800, 480}, 5.76f, 1.0666667f},       // smaller both ways: its own size (5:3)
        {{2048, 1536}, {720, 540}, 7.2f, 4.0f / 3.0f},    // 4:3: more above and below
        {{2340, 1080}, {960, 444}, 5.4f, 0.8205128f},     // a long phone
        {{2000, 1000}, {960, 480}, 5.4f, 0.8888889f},     // 2:1: more at the sides
    };
    for (const auto& c : cases) {
        OrthoCameraFit* fit = Start(c.screen);
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_EQ(platform->RequestedResolution(), c.resolution);
        EXPECT_NEAR(camera->orthographicSize, c.orthographicSize, 1e-4f);
        EXPECT_NEAR(fit->Scale(), c.scale, 1e-5f);
        // Whatever the shape, the 9.6 x 5.4 half-area is in view.
        EXPECT_GE(camera->HalfExtents().x, 9.6f - 1e-4f);
        EXPECT_GE(camera->HalfExtents().y, 5.4f - 1e-4f);
    }
}

// The steps build on each other: each setter starts from the sizes the previous one left, so
// reordering them changes the expected numbers.
TEST_F(CameraFitTest, SizeSettersKeepTheMainAreaAspect) {
    OrthoCameraFit* fit = Start({2048, 1536});
    fit->SetVerticalSize(0);  // ignored
    EXPECT_FLOAT_EQ(fit->VerticalSize(), 5.4f);
    EXPECT_NEAR(camera->orthographicSize, 7.2f, 1e-4f);

    fit->SetVerticalSize(3);
    EXPECT_NEAR(fit->HorizontalSize(), 3 * 1.777778f, 1e-4f);
    // The area is now 5.33 wide by 3 high in half-sizes. On a 4:3 screen the width needs a
    // half-height of 4, which is more than 3, so the width decides.
    EXPECT_NEAR(camera->orthographicSize, 4.0f, 1e-4f) << "5.33 / (4:3)";

    fit->SetHorizontalSize(0);  // ignored
    EXPECT_FLOAT_EQ(fit->VerticalSize(), 3);
    fit->SetHorizontalSize(8);
    // 8 / (16:9) = 4.5: setting one size recomputes the other from the main area's aspect.
    EXPECT_NEAR(fit->VerticalSize(), 4.5f, 1e-4f);

    fit->SetMainAreaWidth(0.5f);  // at least 1: a square area
    EXPECT_FLOAT_EQ(fit->MainAreaWidth(), 1);
    // Changing the area's width keeps the vertical size and recomputes the horizontal one, 4.5 x
    // 1. Changing its height, just below, keeps the horizontal size and recomputes the vertical
    // one.
    EXPECT_NEAR(fit->HorizontalSize(), 4.5f, 1e-4f);
    fit->SetMainAreaHeight(2);
    EXPECT_NEAR(fit->VerticalSize(), 9.0f, 1e-4f) << "4.5 over an aspect of 1:2";
}

// The shorter side of the area becomes 1, so 3:4 gives 1 by 4/3. The area then has exactly the
// screen's shape, which is why the camera's size of 6 comes through the refit unchanged.
TEST_F(CameraFitTest, ResetTakesTheAreaFromTheScreenAndTheSizeFromTheCamera) {
    OrthoCameraFit* fit = Start({1536, 2048});  // portrait: aspect 3:4
    camera->orthographicSize = 6;
    fit->ResetPublicFields();
    EXPECT_FLOAT_EQ(fit->MainAreaWidth(), 1);
    EXPECT_NEAR(fit->MainAreaHeight(), 4.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fit->VerticalSize(), 6);
    EXPECT_NEAR(fit->HorizontalSize(), 4.5f, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 6, 1e-4f);
}

TEST_F(CameraFitTest, BackgroundGrowsOnlyOnWideScreens) {
    struct Case {
        engine::Vec2i screen;
        float expectedScale;
    };
    // 2340 x 1080 is 2.1667 wide for its height, against 1.7778 for 16:9, so the picture must grow
    // 1.21875 times to reach the sides. At 4:3 the same ratio would be 0.75, but the picture is
    // not shrunk.
    for (const Case& c : {Case{{2340, 1080}, 2340.0f / 1080.0f / (16.0f / 9.0f)}, Case{{2048, 1536}, 1.0f},
                          Case{{1280, 720}, 1.0f}}) {
        OrthoCameraFit* fit = Start(c.screen);
        engine::GameObject* backdrop = nullptr;
        {
            engine::BuildScope scope;
            backdrop = engine::GameObject::Create("Background");
            // The fit is assigned while the build scope is open, so the component has it before
            // its creation step runs.
            backdrop->AddComponent<effects::Background>()->cameraFit = fit;
        }
        eng->RunFrame();
        const engine::Vec3 s = backdrop->GetTransform().LocalScale();
        EXPECT_NEAR(s.x, c.expectedScale, 1e-4f) << c.screen.x;
        EXPECT_NEAR(s.y, c.expectedScale, 1e-4f) << c.screen.x;
        EXPECT_FLOAT_EQ(s.z, 1);
    }
}

TEST_F(CameraFitTest, AWindowThatChangesShapeIsFittedAgain) {
    OrthoCameraFit* fit = Start({1280, 720});
    engine::GameObject* backdrop = nullptr;
    {
        engine::BuildScope scope;
        backdrop = engine::GameObject::Create("Background");
        backdrop->AddComponent<effects::Background>()->cameraFit = fit;
    }
    eng->RunFrame();
    // The same engine and camera live through all the resizes, so this covers refitting on a
    // change rather than the first fit made at creation.
    platform->ResizeScreen({2048, 1536});
    eng->RunFrames(2);
    EXPECT_NEAR(camera->orthographicSize, 7.2f, 1e-4f);
    EXPECT_EQ(platform->RequestedResolution(), (engine::Vec2i{720, 540}));
    platform->ResizeScreen({2340, 1080});
    eng->RunFrames(2);
    EXPECT_NEAR(camera->orthographicSize, 5.4f, 1e-4f);
    EXPECT_EQ(platform->RequestedResolution(), (engine::Vec2i{960, 444}));
    // Scale is 16:9 over the screen's aspect, so its inverse is the 1.21875 growth a wide screen
    // needs.
    EXPECT_NEAR(backdrop->GetTransform().LocalScale().x, 1 / fit->Scale(), 1e-4f);
    platform->ResizeScreen({1280, 720});
    eng->RunFrames(2);
    // An exact 1 shows that the growth is worked out from the picture's own size each time and
    // does not pile up over resizes.
    EXPECT_FLOAT_EQ(backdrop->GetTransform().LocalScale().x, 1) << "back to its own size";
}

// Looks at top-level objects only. Destroyed ones are passed over because they can still be in the
// list. The engine keeps ownership of the result, and null means no live root has that name.
engine::GameObject* Root(const std::string& name) {
    for (const auto& root : engine::Engine::Current()->State().roots)
        if (root->Name() == name && !root->IsDestroyed()) return root.get();
    return nullptr;
}

// Whether the active sprites named lie over the whole of what the camera sees:
// each spans the view's width, and together they leave no strip of its height.
bool SpritesCoverTheView(const engine::Camera& camera, const std::vector<const char*>& names) {
    const engine::Vec2 half = camera.HalfExtents();
    std::vector<std::pair<float, float>> spans;
    for (const char* name : names) {
        const engine::GameObject* object = Root(name);
        // A layer that is missing or switched off adds no span, so it cannot help to cover the
        // view.
        if (!object || !object->ActiveInHierarchy()) continue;
        const engine::Rect r = object->GetComponent<engine::SpriteRenderer>()->WorldBounds();
        // A sprite too narrow for the view is left out completely, not counted in part. The
        // comparison with plus and minus the half-extents takes the camera to be at the origin.
        if (r.x <= -half.x + 1e-3f && r.x + r.width >= half.x - 1e-3f) spans.push_back({r.y, r.y + r.height});
    }
    // Sorting by lower edge lets one upward sweep find gaps. With a half-height of 7.2 and spans
    // -9..-5, -5.4..5.4 and 5..9, the covered height climbs from -7.2 to -5, 5.4 and 9, so the
    // view is filled.
    std::sort(spans.begin(), spans.end());
    float covered = -half.y;
    for (const auto& [bottom, top] : spans) {
        if (bottom > covered + 1e-3f) return false;
        // The maximum matters when a tall sprite contains a shorter one that starts later: the
        // covered height must not fall back.
        covered = std::max(covered, top);
    }
    // With no spans at all the covered height is still the bottom edge, so the answer is false.
    return covered >= half.y - 1e-3f;
}

TEST_F(CameraFitTest, SkyAndHillsFillWindowsOfEveryShapeAsTheyChange) {
    Start({1280, 720});  // an engine and a screen; the scene's own camera comes next
    engine::Camera* sceneCamera = nullptr;
    {
        engine::BuildScope scope;
        // The fixture's camera gives way to the one AddCameraAndSky makes, and the checks below
        // measure that new camera's view.
        engine::Destroy(camera->GetGameObject());
        sceneCamera = effects::AddCameraAndSky()->GetComponent<engine::Camera>();
    }
    eng->RunFrame();
    const std::vector<const char*> layers = {"Background", "SkyAbove", "GroundBelow"};
    struct Shape {
        engine::Vec2i screen;
        bool bands;  // narrower than 16:9: the picture alone falls short above and below
    };
    // One window changing shape, as F11 and back or a dragged edge do.
    for (const Shape& shape : {Shape{{800, 1200}, true}, Shape{{1000, 700}, true}, Shape{{1280, 720}, false},
                               Shape{{2340, 1080}, false}, Shape{{1080, 2400}, true}, Shape{{1920, 1080}, false}}) {
        platform->ResizeScreen(shape.screen);
        eng->RunFrames(2);
        const std::string name = std::to_string(shape.screen.x) + "x" + std::to_string(shape.screen.y);
        EXPECT_TRUE(SpritesCoverTheView(*sceneCamera, layers)) << name;
        // The reverse check: on a narrow screen the picture alone must leave a gap, or the test
        // above would prove nothing about the bands. On wide shapes this line asks nothing.
        EXPECT_FALSE(SpritesCoverTheView(*sceneCamera, {"Background"}) && shape.bands) << name;
        EXPECT_EQ(Root("GroundBelow")->ActiveInHierarchy(), shape.bands) << name;
        EXPECT_EQ(Root("SkyAbove")->ActiveInHierarchy(), shape.bands) << name;
    }
}

TEST_F(CameraFitTest, RaysFillTheScreenFadeInAndTurnClockwise) {
    Start({2340, 1080});
    effects::RaysBackground* rays = nullptr;
    engine::GameObject* raysObject = nullptr;
    engine::SpriteRenderer *backdrop = nullptr, *raysSprite = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("RaysBackground");
        // A deliberately wrong starting scale. The values expected after one frame come from the
        // view alone, so they show it was replaced and not multiplied.
        root->GetTransform().SetLocalScale({3, 3, 1});
        backdrop = root->AddComponent<engine::SpriteRenderer>();
        backdrop->size = {19.2f, 10.8f};
        raysObject = engine::GameObject::Create("Rays", root);
        raysSprite = raysObject->AddComponent<engine::SpriteRenderer>();
        rays = root->AddComponent<effects::RaysBackground>();
        rays->backgroundRenderer = backdrop;
        rays->raysRenderer = raysSprite;
        rays->raysTransform = raysObject;
    }
    eng->RunFrame();
    const engine::Vec3 s = rays->GetTransform().LocalScale();
    const float visibleWidth = 2 * 5.4f * 2340.0f / 1080.0f;
    // The view is 10.8 x 2.1667 = 23.4 units wide, and 23.4 / 19.2 = 1.21875. Height already
    // matches at 10.8, so the two axes get different scales.
    EXPECT_NEAR(s.x, visibleWidth / 19.2f, 1e-4f);
    EXPECT_NEAR(s.y, 2 * 5.4f / 10.8f, 1e-4f);
    EXPECT_LT(backdrop->color.a, 0.2f) << "starts transparent";

    eng->RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(backdrop->color.a, 1);
    EXPECT_FLOAT_EQ(raysSprite->color.a, 1);
    // The fade changes alpha and leaves the tint as it was.
    EXPECT_EQ(backdrop->color.r, 1);
    const float turned = raysObject->GetTransform().LocalRotation();
    EXPECT_LT(turned, -4.5f) << "about 5 degrees a second, clockwise";
    EXPECT_GT(turned, -5.5f);
}

TEST_F(CameraFitTest, RaysAreShadedTrianglesThatTurnAndFadeWithTheirSprite) {
    // The argument is the side of the square, so its corners lie 6 units from the centre, the
    // limit checked below.
    const std::vector<engine::Vertex> mesh = effects::RaysMesh(12);
    ASSERT_FALSE(mesh.empty());
    ASSERT_EQ(mesh.size() % 3, 0u);
    float brightest = 0;
    for (const engine::Vertex& v : mesh) {
        EXPECT_LE(std::abs(v.position.x), 6.0001f) << "cut at the square's edge";
        EXPECT_LE(std::abs(v.position.y), 6.0001f);
        brightest = std::max(brightest, v.color.a);
        if (v.position.Magnitude() < 1e-4f) {
            EXPECT_LT(v.color.a, 0.01f) << "clear where the beams meet";
        }
    }
    EXPECT_GT(brightest, 0.8f) << "bright along each beam's middle";

    Start({960, 540});  // 50 pixels a unit, centre at 480, 270
    engine::SpriteRenderer* sprite = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("Rays");
        object->GetTransform().SetLocalRotation(90);
        sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->mesh = mesh;
        sprite->color = {1, 1, 1, 0.5f};
    }
    eng->RunFrame();
    const auto& drawn = platform->LastFrameTriangles();
    ASSERT_EQ(drawn.size(), mesh.size());
    EXPECT_TRUE(platform->LastFrame().empty()) << "no picture is drawn for it";
    // A step of 97 keeps the sample small, and since it is not a multiple of 3 it reaches all
    // three corners of the triangles in turn.
    for (size_t i = 0; i < mesh.size(); i += 97) {
        // A quarter turn counter-clockwise: (x, y) -> (-y, x).
        EXPECT_NEAR(drawn[i].position.x, 480 - mesh[i].position.y * 50, 0.01f);
        // Recorded y grows upwards, like the world's. The mesh point (2, 1) turns to (-1, 2) and
        // lands at 480 - 50 = 430, 270 + 100 = 370.
        EXPECT_NEAR(drawn[i].position.y, 270 + mesh[i].position.x * 50, 0.01f);
        EXPECT_FLOAT_EQ(drawn[i].color.a, mesh[i].color.a * 0.5f) << "faded with the sprite";
    }
}

}  // namespace
