#include <algorithm>
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvents.h"

using namespace engine;

namespace {

struct PressCounter : Component, IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(const PointerEventData&) override { ++presses; }
};

// A 960 x 540 screen: one canvas unit is one pixel.
class Ui : public EngineTest {
protected:
    Ui() {
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    // A rectangle centred at (x, y) from the canvas centre.
    GameObject* Panel(GameObject* parent, Vec2 at, Vec2 size) {
        auto* g = GameObject::Create("panel", parent);
        auto* r = g->AddComponent<RectTransform>();
        r->anchoredPosition = at;
        r->sizeDelta = size;
        g->AddComponent<Image>();
        return g;
    }
    GameObject* canvas;
};

TEST_F(Ui, HitTestSeesActiveTargetsOnlyAndBlocksTheWorldBehind) {
    auto* button = Panel(canvas, {-380, 170}, {100, 100});  // upper left
    GameObject::Create("piece")->AddComponent<BoxCollider2D>()->size = {100, 100};
    const Vec2 onButton{100, 440}, beside{300, 440};
    EXPECT_TRUE(UI::IsPointerOverUI(onButton));
    EXPECT_FALSE(UI::IsPointerOverUI(beside));
    button->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(UI::IsPointerOverUI(onButton));
    button->GetComponent<Image>()->raycastTarget = true;
    button->SetActive(false);
    EXPECT_FALSE(UI::IsPointerOverUI(onButton));
}

TEST_F(Ui, AnchorsPivotAndScaleDecideTheRectangle) {
    auto* g = GameObject::Create("corner", canvas);
    auto* r = g->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = {1, 1};  // top right corner
    r->pivot = {1, 1};
    r->anchoredPosition = {-10, -10};
    r->sizeDelta = {200, 100};
    g->GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // shrinks towards the pivot
    const auto quad = r->ComputeScreenQuad();
    EXPECT_EQ(quad.pivotPoint, (Vec2{950, 530}));
    EXPECT_EQ(quad.Center(), (Vec2{900, 505}));
    EXPECT_TRUE(quad.Contains({949, 529}));
    EXPECT_FALSE(quad.Contains({849, 505}));
}

TEST_F(Ui, CanvasScaleKeepsTheReferenceLayoutInside) {
    struct Case { Vec2i screen; float scale; Vec2 size; };
    for (const Case& c : {Case{{960, 540}, 1, {960, 540}}, Case{{1920, 1080}, 2, {960, 540}},
                          Case{{2340, 1080}, 2, {1170, 540}}, Case{{2048, 1536}, 2048 / 960.0f, {960, 720}}}) {
        fake->ResizeScreen(c.screen);
        auto* cv = canvas->GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(cv->ScaleFactor(), c.scale);
        EXPECT_NEAR(cv->Size().x, c.size.x, 1e-3);
        EXPECT_NEAR(cv->Size().y, c.size.y, 1e-3);
    }
}

TEST_F(Ui, PointerDownGoesToTheTopmostTargetAtOnceAndMasksClip) {
    auto* under = Panel(canvas, {0, 0}, {300, 300});
    auto* over = Panel(canvas, {0, 0}, {100, 100});
    auto* a = under->AddComponent<PressCounter>();
    auto* b = over->AddComponent<PressCounter>();
    fake->Press(0, {480, 270});
    eng->RunFrame();
    EXPECT_EQ(b->presses, 1) << "fires on the press, before any release";
    EXPECT_EQ(a->presses, 0);
    fake->Release(0);
    // A child outside its masked parent cannot be hit there.
    under->AddComponent<RectMask>();
    auto* outside = Panel(under, {200, 0}, {100, 100});
    EXPECT_FALSE(UI::IsPointerOverUI({480 + 200, 270}));
    outside->GetComponent<RectTransform>()->anchoredPosition = {100, 0};
    EXPECT_TRUE(UI::IsPointerOverUI({480 + 140, 270}));
    eng->RunFrame();
}

TEST_F(Ui, ATapFlipsAZeroOneSlider) {
    auto* g = Panel(canvas, {0, 0}, {100, 40});
    auto* slider = g->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    for (int i = 0; i < 2; ++i) {
        fake->Press(0, {470, 270});
        eng->RunFrame();
        fake->Release(0);
        eng->RunFrame();
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 0}));
}

TEST(RichText, SizeColourAndBoldTagsSplitTheRuns) {
    struct Case { const char* text; std::vector<std::pair<std::string, int>> runs; };
    const Case cases[] = {
        {"plain", {{"plain", 30}}},
        {"A<size=60>B</size>C", {{"A", 30}, {"B", 60}, {"C", 30}}},
        {"<size=50>x<size=20>y</size>z</size>", {{"x", 50}, {"y", 20}, {"z", 50}}},
        {"TIME\n<size=40>01:15</size>", {{"TIME\n", 30}, {"01:15", 40}}},
        {"a<size=oops>b", {{"a<size=oops>b", 30}}},
        {"</size>odd", {{"</size>odd", 30}}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, 30, false);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].size, c.runs[i].second) << c.text;
        }
    }
    const auto coloured = ParseRichText("<b><color=#FF8000>hot</color></b>", 10, false);
    ASSERT_EQ(coloured.size(), 1u);
    EXPECT_TRUE(coloured[0].bold);
    EXPECT_TRUE(coloured[0].hasColor);
    EXPECT_FLOAT_EQ(coloured[0].color.g, 128 / 255.0f);
    EXPECT_EQ(StripRichText("<size=9>+</size>50"), "+50");
}

TEST_F(Ui, TextIsMeasuredThroughThePlatformWithItsSizeTags) {
    auto* g = GameObject::Create("label", canvas);
    g->AddComponent<RectTransform>();
    auto* text = g->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("ab");
    const Vec2 small = text->PreferredSize();
    text->SetText("<size=40>ab</size>");
    const Vec2 big = text->PreferredSize();
    EXPECT_NEAR(big.x, small.x * 2, 1.5f);
    text->SetText("ab\nab");
    EXPECT_NEAR(text->PreferredSize().y, small.y * 2, 1.5f);
    eng->RunFrame();
    EXPECT_EQ(fake->DrawCallsLastFrame(), 2) << "one texture per line";
}

TEST_F(Ui, TextShownAtASteadyScaleIsLaidOutAtItAndAnAnimatedScaleIsStretched) {
    auto* g = GameObject::Create("label", canvas);
    g->AddComponent<RectTransform>()->sizeDelta = {300, 60};
    auto* text = g->AddComponent<Text>();
    text->fontSize = 30;
    text->SetText("Let's play!");
    auto texels = [&] { return fake->TextureSize(fake->LastFrame().at(0).texture); };
    auto drawnAtTextureSize = [&] {
        const DrawCommand& c = fake->LastFrame().at(0);
        return std::lround(c.size.x) == texels().x && std::lround(c.size.y) == texels().y;
    };
    auto scaleTo = [&](float s) { g->GetTransform().SetLocalScale({s, s, 1}); };
    // Shown smaller for good (a face's bubble): made again at that size.
    scaleTo(0.7f);
    for (int i = 0; i < 10; ++i) eng->RunFrame();
    EXPECT_TRUE(drawnAtTextureSize());
    // A bounce makes at most one new text (at the usual size), then stretches it...
    const int made = fake->TexturesMade();
    for (int i = 1; i <= 6; ++i) {
        scaleTo(0.7f + 0.04f * static_cast<float>(i));
        eng->RunFrame();
    }
    EXPECT_LE(fake->TexturesMade(), made + 1);
    EXPECT_FALSE(drawnAtTextureSize());
    // ...and once the scale rests, the text is made at it.
    for (int i = 0; i < 10; ++i) eng->RunFrame();
    EXPECT_TRUE(drawnAtTextureSize());
    EXPECT_LE(fake->TexturesMade(), made + 2);
    // A label that never stops pulsing keeps its usual size's text (one unit
    // is one pixel here): crisp at full size, never remade.
    const int before = fake->TexturesMade();
    for (int i = 0; i < 20; ++i) {
        scaleTo(i % 2 ? 1.1f : 0.9f);
        eng->RunFrame();
    }
    EXPECT_LE(fake->TexturesMade(), before + 1);
    EXPECT_EQ(texels().y, fake->MeasureText("Let's play!", 30, false).y);
}

}  // namespace

namespace {

// A plain rectangle (an Image with no picture) is a filled rectangle, not a
// picture: a full-screen shade holds no pixels. Turned, it is a picture of its
// own size, whose turned edges are smoothed as a picture's are.
TEST_F(Ui, UprightPlainRectanglesAreFilledRectanglesWithNoPicture) {
    Panel(canvas, {}, {960, 540})->GetComponent<Image>()->color = {0, 0, 0, 0.5f};
    Panel(canvas, {100, 50}, {301, 77});
    GameObject* turned = Panel(canvas, {-200, 0}, {120, 40});
    turned->GetTransform().SetLocalRotation(30);
    eng->RunFrame();
    eng->RunFrame();  // pictures asked for in one frame may come in the next
    const auto& drawn = fake->LastFrame();
    ASSERT_EQ(drawn.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(drawn[i].kind, DrawCommand::Kind::Rectangle) << i;
        EXPECT_EQ(drawn[i].texture, 0u) << i << ": no picture";
    }
    EXPECT_EQ(drawn[0].size, (Vec2{960, 540})) << "drawn at its size";
    EXPECT_EQ(drawn[0].tint, (Color{0, 0, 0, 0.5f})) << "in its colour";
    EXPECT_EQ(drawn[1].size, (Vec2{301, 77}));
    EXPECT_EQ(drawn[2].kind, DrawCommand::Kind::Picture);
    EXPECT_EQ(fake->TextureSize(drawn[2].texture), (engine::Vec2i{120, 40}));
    EXPECT_EQ(fake->TexturesMade(), 1) << "only the turned one has a picture";
}

// A picture popping up (its parent's scale growing to 1) is drawn from its
// picture at the size it rests at, scaled down, not from a small one scaled
// up: the growth ends on a picture already made.
TEST_F(Ui, APicturePoppingUpIsDrawnFromItsRestingSizeScaledDown) {
    GameObject* dialog = Panel(canvas, {}, {400, 200});
    GameObject* face = Panel(dialog, {}, {400, 200});
    face->GetComponent<Image>()->sprite.svgText = "<svg/>";
    std::vector<engine::Vec2i> pictures;  // the face's picture, per frame; {} nothing
    for (float scale : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}) {
        dialog->GetTransform().SetLocalScale({scale, scale, 1});
        eng->RunFrame();
        const auto& drawn = fake->LastFrame();
        pictures.push_back(drawn.size() == 2 ? fake->TextureSize(drawn[1].texture) : engine::Vec2i{});
        if (drawn.size() == 2) {
            EXPECT_EQ(drawn[1].size, (Vec2{400 * scale, 200 * scale})) << "drawn at its size";
        }
    }
    // From the second frame of its growth (when it is seen growing) on.
    for (size_t i = 2; i < pictures.size(); ++i) EXPECT_EQ(pictures[i], (engine::Vec2i{400, 200})) << i;
    EXPECT_EQ(fake->TexturesMade(), 2) << "the one first asked for at 0.4 and the resting one; none between";
}

// A part-filled picture keeps the edge it fills from in place and shows that
// edge's part of the picture: from the left, or from the right for a strip
// read right to left.
TEST_F(Ui, PartFilledPicturesKeepTheEdgeTheyFillFrom) {
    struct Case {
        bool fromRight;
        float sourceX, shift;  // shift: of the centre, in widths of the whole
    };
    for (const Case c : {Case{false, 0.0f, -0.375f}, Case{true, 0.75f, 0.375f}}) {
        SCOPED_TRACE(c.fromRight);
        GameObject* whole = Panel(canvas, {0, 100}, {200, 40});
        GameObject* part = Panel(canvas, {0, -100}, {200, 40});
        for (GameObject* g : {whole, part}) g->GetComponent<Image>()->sprite.svgText = "<svg/>";
        Image* image = part->GetComponent<Image>();
        image->fillAmount = 0.25f;
        image->fillFromRight = c.fromRight;
        eng->RunFrame();
        eng->RunFrame();
        const auto& drawn = fake->LastFrame();
        ASSERT_GE(drawn.size(), 2u);
        const DrawCommand& full = drawn[drawn.size() - 2];
        const DrawCommand& cut = drawn.back();
        EXPECT_FLOAT_EQ(cut.source.x, c.sourceX);
        EXPECT_FLOAT_EQ(cut.source.width, 0.25f);
        EXPECT_FLOAT_EQ(cut.size.x, full.size.x * 0.25f);
        EXPECT_NEAR(cut.center.x - full.center.x, c.shift * full.size.x, 0.01f);
        engine::Destroy(whole);
        engine::Destroy(part);
    }
}

// Canvases are drawn by sorting order, those of equal order in the order they came.
TEST_F(Ui, CanvasesDrawBySortingOrderAndTiesInCreationOrder) {
    Panel(canvas, {}, {10, 10})->GetComponent<Image>()->color = {0, 0, 0, 1};  // order 0, first
    const int orders[] = {5, -1, 0, 5};
    for (int i = 0; i < 4; ++i) {
        auto* g = GameObject::Create("canvas");
        g->AddComponent<Canvas>()->sortingOrder = orders[i];
        Panel(g, {}, {10, 10})->GetComponent<Image>()->color = {static_cast<float>(i + 1) / 8, 0, 0, 1};
    }
    eng->RunFrame();
    std::vector<float> drawn;
    for (const DrawCommand& c : fake->LastFrame()) drawn.push_back(c.tint.r * 8);
    EXPECT_EQ(drawn, (std::vector<float>{2, 0, 3, 1, 4}));
}

}  // namespace

namespace {

// Fitting a text into its box, at one pixel per unit on the test platform
// (about half an em per letter).
TEST_F(Ui, ALongTextShrinksThenWrapsButNotBelowTheReadableFloor) {
    struct Case {
        const char* name;
        const char* text;
        Vec2 box;
        bool fit;
        bool fits;       // inside the box afterwards
        bool wrapped;    // on more than one line
        bool shrunk;     // drawn smaller than its size
    };
    const Case cases[] = {
        {"fits as it is", "SETTINGS", {200, 40}, true, true, false, false},
        {"a little too wide: smaller", "ABCDEFGHIJ", {90, 30}, true, true, false, true},
        {"much too wide: wrapped as well", "AAAA BBBB CCCC DDDD", {100, 60}, true, true, true, true},
        {"one word no box holds: the floor, and it shows", "ABCDEFGHIJKLMNOPQRST", {50, 20}, true, false, false, true},
        {"not asked to fit", "ABCDEFGHIJ", {90, 30}, false, false, false, false},
    };
    constexpr int SIZE = 20;
    for (const Case& c : cases) {
        auto* g = GameObject::Create("label");
        auto* text = g->AddComponent<Text>();
        text->fontSize = SIZE;
        text->fit = c.fit;
        text->SetText(c.text);
        auto& pieces = text->Layout(1, c.box.x, c.box.y);
        ASSERT_FALSE(pieces.empty()) << c.name;
        const Vec2 size = text->LayoutSize();
        EXPECT_EQ(size.x <= c.box.x && size.y <= c.box.y, c.fits) << c.name << ": " << size.x << "x" << size.y;
        bool severalLines = false;
        for (const auto& p : pieces) severalLines |= p.offset.y != pieces.front().offset.y;
        EXPECT_EQ(severalLines, c.wrapped) << c.name;
        EXPECT_EQ(pieces.front().pixelSize < SIZE, c.shrunk) << c.name;
        const int floor = static_cast<int>(std::lround(SIZE * std::max(Text::FIT_FLOOR, 1.0f * Text::MIN_FIT_SIZE / SIZE)));
        EXPECT_GE(pieces.front().pixelSize, floor) << c.name << ": smaller than a child reads";
    }
}

}  // namespace
