#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A private folder for the files a test writes.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "tessera-data-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path); }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }
};

std::unique_ptr<Engine> MakeEngine(const std::string& dataDir, const std::string& assetsDir = "") {
    HeadlessPlatform::Options o;
    o.dataDir = dataDir;
    o.assetsDir = assetsDir;
    return std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(o));
}

TEST(Prefs, ValuesSurviveARestart) {
    TempDir dir;
    {
        auto eng = MakeEngine(dir.path.string());
        EXPECT_EQ(Prefs::GetInt("SOUND", 1), 1);
        Prefs::SetInt("SOUND", 0);
        Prefs::SetInt("Board_7_Color", 0xFFCD03);
        EXPECT_TRUE(Prefs::Save());
    }
    auto eng = MakeEngine(dir.path.string());
    EXPECT_EQ(Prefs::GetInt("SOUND", 1), 0);
    EXPECT_EQ(Prefs::GetInt("Board_7_Color", 0), 0xFFCD03);
    EXPECT_FALSE(Prefs::HasKey("FIRST_TIME_PLAY"));
    EXPECT_FALSE(fs::exists(dir.path / "prefs.json.new"));
}

// A grown-up's settings file decides a value for the run; it is never written
// down, so the file keeps deciding at the next start, unless the game changes it.
TEST(Prefs, AnOverrideHoldsForTheRunAndIsNeverSaved) {
    TempDir dir;
    {
        auto eng = MakeEngine(dir.path.string());
        Prefs::SetInt("SOUND", 1);
        Prefs::Override("SOUND", 0);
        Prefs::Override("LESS_MOTION", 1);
        EXPECT_EQ(Prefs::GetInt("SOUND", 1), 0);
        EXPECT_EQ(Prefs::GetInt("LESS_MOTION", 0), 1);
        Prefs::SetInt("FRAME_RATE", 30);
        ASSERT_TRUE(Prefs::Save());
        Prefs::SetInt("LESS_MOTION", 0);  // a grown-up changed it in the game
        EXPECT_EQ(Prefs::GetInt("LESS_MOTION", 1), 0);
        ASSERT_TRUE(Prefs::Save());
    }
    auto eng = MakeEngine(dir.path.string());
    EXPECT_EQ(Prefs::GetInt("SOUND", 7), 1) << "the stored value was kept under the override";
    EXPECT_EQ(Prefs::GetInt("LESS_MOTION", 7), 0);
    EXPECT_EQ(Prefs::GetInt("FRAME_RATE", 60), 30);
}

// The files beside prefs.json that hold a preferences file we could not read.
std::vector<fs::path> KeptAside(const fs::path& dir) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.json.broken-")) aside.push_back(entry.path());
    return aside;
}

// Keys are read as JSON strings, escapes decoded, and written back the same.
TEST(Prefs, EscapedKeysAreDecodedAndSurviveARestart) {
    struct Case {
        const char* file;
        std::string key;
    };
    for (const Case& c : std::vector<Case>{{R"({"A\"B": 5})", "A\"B"},
                                           {R"({"A\\B": 5})", "A\\B"},
                                           {R"({"\u00e9t\u00e9": 5})", "\xc3\xa9t\xc3\xa9"},
                                           {R"({"tab\there": 5})", "tab\there"}}) {
        TempDir dir;
        dir.Write("prefs.json", c.file);
        {
            auto eng = MakeEngine(dir.path.string());
            EXPECT_EQ(Prefs::GetInt(c.key, 0), 5) << c.file;
            EXPECT_TRUE(Prefs::Save());
        }
        auto eng = MakeEngine(dir.path.string());
        EXPECT_EQ(Prefs::GetInt(c.key, 0), 5) << c.file;
        EXPECT_TRUE(KeptAside(dir.path).empty()) << c.file;
    }
}

TEST(Prefs, ACorruptFileGivesDefaultsAndIsRewrittenAtTheNextSave) {
    for (const char* bad : {"{\"SOUND\": 0", "not json", "{\"SOUND\": \"zero\"}", "", "{\"SOUND\": 99999999999}",
                            "{\"SOUND\": 1} trailing", "{\"SOUND\": 4294967301}", "{\"SOUND\": -2147483649}",
                            "{\"SOUND\": 1.5}", "{\"SOUND\": true}", "[1]", "{\"SOUND\": {\"x\": 1}}"}) {
        TempDir dir;
        dir.Write("prefs.json", bad);
        {
            auto eng = MakeEngine(dir.path.string());
            EXPECT_EQ(Prefs::GetInt("SOUND", 1), 1) << bad;
            Prefs::SetInt("FRAME_RATE", 30);
            ASSERT_TRUE(Prefs::Save());
        }
        auto eng = MakeEngine(dir.path.string());
        EXPECT_EQ(Prefs::GetInt("FRAME_RATE", 60), 30) << bad;
        // What could not be read is kept, byte for byte, not written over.
        const auto aside = KeptAside(dir.path);
        ASSERT_EQ(aside.size(), 1u) << bad;
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bad);
    }
}

TEST(Prefs, AFolderInPlaceOfTheFileIsMovedAsideWhole) {
    TempDir dir;
    dir.Write("prefs.json/inside.txt", "kept");
    auto eng = MakeEngine(dir.path.string());
    Prefs::SetInt("SOUND", 0);
    EXPECT_TRUE(Prefs::Save());
    const auto aside = KeptAside(dir.path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::exists(aside[0] / "inside.txt"));
}

TEST(Prefs, ASaveThatCannotBeWrittenSaysWhereAndWhy) {
    TempDir dir;
    dir.Write("blocked", "a file where the data folder should be");
    auto eng = MakeEngine((dir.path / "blocked" / "data").string());
    Prefs::SetInt("SOUND", 0);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("SOUND", 1), 0);  // kept in memory
    ASSERT_TRUE(Prefs::SaveProblem().has_value());
    EXPECT_NE(Prefs::SaveProblem()->find((dir.path / "blocked" / "data" / "prefs.json").string()), std::string::npos)
        << *Prefs::SaveProblem();
}

TEST(Resources, PathsMapToAssetFilesAndMissingOnesAreEmpty) {
    TempDir assets;
    assets.Write("boards/Board_3.json", "{\"width\": 15}");
    assets.Write("solutions/Board_3", "\x01\x02");
    auto eng = MakeEngine("", assets.path.string());
    EXPECT_EQ(Resources::LoadText("Boards/Board_3"), std::optional<std::string>("{\"width\": 15}"));
    EXPECT_EQ(Resources::LoadBytes("Solutions/Board_3"), (std::optional<std::vector<uint8_t>>({1, 2})));
    EXPECT_FALSE(Resources::LoadText("Boards/Board_99"));
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    auto request = Resources::LoadTextAsync("Boards/Board_3");
    eng->RunFrame();
    ASSERT_TRUE(request.IsDone());
    EXPECT_TRUE(request.Result().has_value());
}

TEST_F(EngineTest, SoundsArePlayedThroughThePlatformAtTheirVolume) {
    Audio::PlayOneShot("sounds/click.wav", 0.5f);
    Audio::PlayOneShot("sounds/click.wav", 2);
    ASSERT_EQ(fake->PlayedSounds().size(), 2u);
    EXPECT_EQ(fake->PlayedSounds()[0].volume, 0.5f);
    EXPECT_EQ(fake->PlayedSounds()[1].volume, 1.0f);
    EXPECT_TRUE(fake->WasPlayed("sounds/click.wav"));
}

TEST_F(EngineTest, RandomRangesKeepTheirEnds) {
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 5);
        sawLow |= v == 1;
        sawTop |= v == 4;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(Random::Range(3, 3), 3);
    Random::Seed(9);
    const int first = Random::Range(0, 1000000);
    Random::Seed(9);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

// A sprite of the block picture at `size` world units, under a camera of 50 px per unit.
SpriteRenderer* BlockSprite(Vec2 size) {
    GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 5.4f;
    auto* s = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    s->image.path = "sprites/block.svg";
    s->size = size;
    return s;
}

TEST_F(EngineTest, SpritesAreRasterisedOnceAtTheirDrawnSizeAndReleasedWhenUnused) {
    GameObject* g = BlockSprite({2, 1})->GetGameObject();
    eng->RunFrames(5);
    EXPECT_EQ(fake->TexturesMade(), 1);
    ASSERT_EQ(fake->DrawCallsLastFrame(), 1);
    EXPECT_EQ(fake->LastFrame()[0].size, (Vec2{100, 50}));
    // While it grows, the old picture is stretched; the new size is made once still.
    Tweens::Scale(g, {1.5f, 1.5f, 1}, 0.5f);
    eng->RunFrames(40);
    EXPECT_EQ(fake->TexturesMade(), 2);
    g->SetActive(false);
    eng->RunFrames(200);
    EXPECT_EQ(fake->LiveTextures(), 0);
}

// A picture of one colour all over (a dimming backdrop) is rasterised at a few
// texels and drawn at its size; it grows without a new picture. Turned, it
// has one of its own size, since a few texels turned would blur its edges.
TEST_F(EngineTest, PlainSpritesAreAFewTexelsDrawnAtTheirSize) {
    SpriteRenderer* s = BlockSprite({19.2f, 10.8f});
    s->plain = true;
    GameObject* g = s->GetGameObject();
    eng->RunFrames(3);
    auto drawnSize = [this](Vec2 expected) {
        const Vec2 size = fake->LastFrame().at(0).size;
        EXPECT_NEAR(size.x, expected.x, 0.01f);
        EXPECT_NEAR(size.y, expected.y, 0.01f);
    };
    ASSERT_EQ(fake->DrawCallsLastFrame(), 1);
    drawnSize({960, 540});
    EXPECT_EQ(fake->TextureSize(fake->LastFrame()[0].texture), (engine::Vec2i{4, 4}));
    g->GetTransform().SetLocalScale({2, 2, 1});
    eng->RunFrames(3);
    drawnSize({1920, 1080});
    EXPECT_EQ(fake->TexturesMade(), 1);
    g->GetTransform().SetLocalRotation(10);
    eng->RunFrames(3);
    EXPECT_EQ(fake->TextureSize(fake->LastFrame()[0].texture), (engine::Vec2i{1920, 1080}));
}

// Pictures drawn from a board's cells are SVG texts of many kilobytes, cached
// with their texture. Once released, a cache slot must give that text back:
// kept for the slot's next (smaller) user, every level played left a little
// more memory behind.
// g++ says it builds with AddressSanitizer one way, clang another.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_UNDER_SANITIZER 1
#endif
#endif

TEST_F(EngineTest, AReleasedPictureGivesBackItsSvgText) {
#if defined(HEAP_UNDER_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator does not report the heap in use";
#endif
    GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 5.4f;
    const std::string big = "<svg xmlns='http://www.w3.org/2000/svg'>" + std::string(4 << 20, ' ') + "</svg>";
    auto* g = GameObject::Create("big picture");
    auto* s = g->AddComponent<SpriteRenderer>();
    s->image.svgText = big;
    s->size = {2, 1};
    eng->RunFrames(5);
    g->SetActive(false);
    // The sprite still holds its own copy; only the cache's two copies (key and source) must go.
    const size_t held = mallinfo2().uordblks;
    eng->RunFrames(200);
    EXPECT_EQ(fake->LiveTextures(), 0);
    const size_t released = held - std::min(held, static_cast<size_t>(mallinfo2().uordblks));
    EXPECT_GE(released, 2 * big.size());
    // The slot is used again by a small picture: it must not hold the big text's room either.
    auto* small = GameObject::Create("small picture")->AddComponent<SpriteRenderer>();
    small->image.path = "sprites/block.svg";
    small->size = {1, 1};
    eng->RunFrames(5);
    EXPECT_LT(mallinfo2().uordblks, held - big.size());
}

TEST_F(EngineTest, FrameTimeIsCappedAndStandsStillWhileSuspended) {
    HeadlessPlatform::Options slow;
    eng.reset();
    slow.frameTime = 2.0;
    auto platform = std::make_unique<HeadlessPlatform>(slow);
    auto* p = platform.get();
    eng = std::make_unique<Engine>(std::move(platform));
    eng->RunFrames(2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MAX_DELTA_TIME);
    p->Suspend();
    const float before = Time::Now();
    eng->RunFrames(3);
    EXPECT_EQ(Time::Now(), before);
}

}  // namespace
