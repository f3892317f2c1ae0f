/*
 * Drives the name, rewarded card and leaderboard screens in a headless engine. Tests feed touches,
 * text and keys to the fake platform, run frames so the engine handles them, then read labels and
 * the answers collected by callbacks. Opening a screen takes no engine argument, so the fixture
 * builds the engine first. Screen objects are looked up by name, which makes names such as "Ok",
 * "Typed" or "Key_E" something the screens must keep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Language.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/LeaderboardScreen.h"
#include "services/NamePromptScreen.h"
#include "services/PlatformUi.h"
#include "services/RewardedCardScreen.h"

namespace tessera::services {
namespace {

// A headless engine with a finger that taps UI objects by name.
class PlatformScreensTest : public ::testing::Test {
protected:
    PlatformScreensTest() {
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        // Taken before the move, because the engine owns the platform from then on. The pointer is
        // good only as long as the engine lives.
        fake = platform.get();
        engine = std::make_unique<engine::Engine>(std::move(platform));
    }

    // Presses the middle of the object's area on the screen, so the tap goes through the engine's
    // own hit testing. The frame between press and release lets the two be seen separately; the
    // last frame handles the release. A missing object ends only this helper, not the calling
    // test.
    void Tap(engine::Component* screen, const std::string& name) {
        engine::GameObject* target = screen->GetGameObject()->Find(name);
        ASSERT_NE(target, nullptr) << name;
        fake->Press(0, target->Rect()->ComputeScreenQuad().Center());
        engine->RunFrame();
        fake->Release(0);
        engine->RunFrame();
    }

    static std::string TextOf(engine::Component* screen, const std::string& name) {
        engine::GameObject* label = screen->GetGameObject()->Find(name);
        engine::Text* text = label ? label->GetComponentInChildren<engine::Text>() : nullptr;
        // "(none)" keeps a missing label apart from one that is there but empty.
        return text ? text->GetText() : "(none)";
    }

    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(PlatformScreensTest, NameScreenTypesANameWithItsKeys) {
    std::vector<std::optional<std::string>> answers;
    NamePromptScreen* screen =
        NamePromptScreen::Open({{"id-1", "JAKUB"}}, [&](std::optional<std::string> name) { answers.push_back(name); });
    engine->RunFrame();
    // X is typed and erased again: EMAX becomes EMA.
    for (const char* key : {"Key_E", "Key_M", "Key_A", "Key_X", "Erase"}) Tap(screen, key);
    EXPECT_EQ(screen->TypedName(), "EMA");
    EXPECT_EQ(TextOf(screen, "Typed"), "EMA");
    EXPECT_EQ(TextOf(screen, "Player"), "JAKUB");
    Tap(screen, "Ok");
    // Compares the whole list, so a second answer would fail as well as a wrong one.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"EMA"}));
}

TEST_F(PlatformScreensTest, NameScreenTakesTheKeyboardLettersBackspaceAndEnter) {
    std::vector<std::optional<std::string>> answers;
    NamePromptScreen* screen =
        NamePromptScreen::Open({}, [&](std::optional<std::string> name) { answers.push_back(name); });
    engine->RunFrame();
    fake->TypeText("Zo\xC3\xAB");  // "Zoë": a letter of two bytes
    engine->RunFrame();
    EXPECT_EQ(screen->TypedName(), "Zo\xC3\xAB");
    fake->PressEditKey(engine::EditKey::Backspace);  // two quick presses in one frame: two letters
    fake->PressEditKey(engine::EditKey::Backspace);
    engine->RunFrame();
    // Erasing goes by letter, not by byte. "Zoë" is four bytes: two bytes less would leave "Zo",
    // two letters less leave "Z".
    EXPECT_EQ(screen->TypedName(), "Z");
    fake->TypeText("ak\t");  // a control character is no letter
    engine->RunFrame();
    EXPECT_EQ(TextOf(screen, "Typed"), "Zak");
    fake->TypeText("abcdefghijklmnop");  // the rest beyond twelve letters is dropped
    engine->RunFrame();
    // "Zak" has three letters, so nine of the sixteen typed ones still fit: 3 + 9 = 12, ending
    // with i.
    EXPECT_EQ(screen->TypedName(), "Zakabcdefghi");
    fake->PressEditKey(engine::EditKey::Enter);
    engine->RunFrame();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Zakabcdefghi"}));
}

// Every key of the name screen stands apart: no two touch, so none can be
// taken for its neighbour.
TEST_F(PlatformScreensTest, NameScreenKeysDoNotTouch) {
    NamePromptScreen* screen = NamePromptScreen::Open({{"id-1", "JAKUB"}}, [](std::optional<std::string>) {});
    engine->RunFrame();
    std::vector<std::pair<std::string, engine::RectI>> keys;
    // A std::function, because the lambda has to call itself for the children. It gathers every
    // object that has a TapArea, whatever its name.
    const std::function<void(engine::GameObject*)> collect = [&](engine::GameObject* object) {
        if (object->GetComponent<TapArea>()) keys.emplace_back(object->Name(), object->Rect()->ComputeScreenQuad().Bounds());
        for (int i = 0; i < object->ChildCount(); ++i) collect(object->Child(i));
    };
    collect(screen->GetGameObject());
    // Without a lower bound the pair check below would pass on an empty list.
    ASSERT_GE(keys.size(), 30U);
    for (size_t a = 0; a < keys.size(); ++a)
        for (size_t b = a + 1; b < keys.size(); ++b) {
            const engine::RectI& p = keys[a].second;
            const engine::RectI& q = keys[b].second;
            // Two rectangles are apart if one ends before the other begins, across or down. x +
            // width is the first column past the rectangle: with x 10 and width 20 it is 30, so a
            // neighbour starting at 30 shares no column with it.
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << keys[a].first << " touches " << keys[b].first;
        }
}

// The letter keys are the shown language's alphabet, every one a key of its
// own that types it; the longest alphabet (Slovak) still leaves the keys apart.
TEST_F(PlatformScreensTest, NameScreenKeysFollowTheLanguagesAlphabet) {
    engine::Language::SetFolder(TESSERA_LOCALE_DIR);
    struct Case {
        const char* language;
        std::vector<const char*> letters;  // some of its own, typed by their keys
        size_t keys;                       // letter keys in all
    };
    // The counts are of letter keys only. Slovak has 46 letters; without its three digraphs 43 are
    // left.
    const Case cases[] = {
        {"en", {"A", "Z"}, 26},
        {"sk", {"Ľ", "Ô", "Ä", "Ŕ"}, 43},  // the digraphs CH, DZ, DŽ are typed as two
        {"uk", {"Ї", "Ґ", "Я"}, 33},
        {"ar", {"ب", "ي"}, 28},
    };
    for (const Case& c : cases) {
        std::string why;
        // Set before the screen is opened, since the keys are built from the language in use.
        ASSERT_TRUE(engine::Language::Use(c.language, why)) << why;
        NamePromptScreen* screen = NamePromptScreen::Open({}, [](std::optional<std::string>) {});
        engine->RunFrame();
        std::vector<std::pair<std::string, engine::RectI>> keys;
        size_t letterKeys = 0;
        const std::function<void(engine::GameObject*)> collect = [&](engine::GameObject* object) {
            if (object->GetComponent<TapArea>()) {
                keys.emplace_back(object->Name(), object->Rect()->ComputeScreenQuad().Bounds());
                // rfind with position 0 tests for the prefix, and the result counts as 0 or 1.
                // Other tap areas still go into the list for the overlap check.
                letterKeys += object->Name().rfind("Key_", 0) == 0;
            }
            for (int i = 0; i < object->ChildCount(); ++i) collect(object->Child(i));
        };
        collect(screen->GetGameObject());
        EXPECT_EQ(letterKeys, c.keys) << c.language;
        std::string typed;
        for (const char* letter : c.letters) {
            // The letter itself is part of the object's name, and the same bytes must come out as
            // typed text.
            Tap(screen, std::string("Key_") + letter);
            typed += letter;
        }
        EXPECT_EQ(screen->TypedName(), typed) << c.language;
        for (size_t a = 0; a < keys.size(); ++a)
            for (size_t b = a + 1; b < keys.size(); ++b) {
                const engine::RectI& p = keys[a].second;
                const engine::RectI& q = keys[b].second;
                EXPECT_TRUE(p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y ||
                            q.y + q.height <= p.y)
                    << c.language << ": " << keys[a].first << " touches " << keys[b].first;
            }
        // Closes this language's screen, with a frame to finish, before the next turn opens its
        // own.
        screen->Cancel();
        engine->RunFrame();
    }
    // The language is shared by the whole process and outlives the fixture, so English is set back
    // for the tests that follow.
    std::string why;
    engine::Language::Use("en", why);
}

TEST_F(PlatformScreensTest, NameScreenBackKeyCancelsOnce) {
    std::vector<std::optional<std::string>> answers;
    // A handle, because the screen is destroyed during the test: Get then gives null, where a
    // plain pointer would dangle.
    engine::Handle<NamePromptScreen> screen =
        NamePromptScreen::Open({}, [&](std::optional<std::string> name) { answers.push_back(name); });
    engine->RunFrame();
    fake->PressBack();
    // The second frame would reveal a cancel that is reported again.
    engine->RunFrames(2);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(screen.Get(), nullptr);
}

struct CardRun {
    // Engine time that passes before Close is tapped on a card of five seconds.
    float secondsBeforeClose;
    bool earned;
};

void PrintTo(const CardRun& run, std::ostream* out) {
    *out << "closed after " << run.secondsBeforeClose << " s, " << (run.earned ? "earned" : "not earned");
}

// Takes the parameter through WithParamInterface because the base fixture is already a GoogleTest
// Test; TestWithParam would bring in a second one.
class RewardedCardTest : public PlatformScreensTest, public ::testing::WithParamInterface<CardRun> {};

TEST_P(RewardedCardTest, PaysOnlyWhenTheCountdownHasRunOut) {
    int earned = 0;
    int closed = 0;
    RewardedCardScreen* screen = RewardedCardScreen::Open({5.0, [&] { ++earned; }, [&] { ++closed; }});
    EXPECT_EQ(TextOf(screen, "Countdown"), "5");
    engine->RunSeconds(GetParam().secondsBeforeClose);
    // Checked while the card is still open: the reward comes from the countdown running out, not
    // from closing.
    EXPECT_EQ(earned, GetParam().earned ? 1 : 0);
    EXPECT_EQ(closed, 0);
    Tap(screen, "Close");
    EXPECT_EQ(closed, 1);
    // Runs past the five seconds even for a card closed at 0.5, so a countdown that went on after
    // closing would show up as a late reward.
    engine->RunSeconds(6);
    EXPECT_EQ(earned, GetParam().earned ? 1 : 0);
    EXPECT_EQ(closed, 1);
}

// 4.5 and 5.2 lie on either side of the five-second limit.
INSTANTIATE_TEST_SUITE_P(Closing, RewardedCardTest,
                         ::testing::Values(CardRun{0.5f, false}, CardRun{4.5f, false}, CardRun{5.2f, true}));

TEST_F(PlatformScreensTest, RewardedCardCountsDownVisibly) {
    RewardedCardScreen* screen = RewardedCardScreen::Open({5.0, nullptr, nullptr});
    engine->RunSeconds(2.05f);
    // 5 - 2.05 leaves 2.95 seconds, shown as the whole number 3.
    EXPECT_EQ(TextOf(screen, "Countdown"), "3");
}

TEST_F(PlatformScreensTest, LeaderboardListsRankNameAndScoreUntilClosed) {
    engine::Handle<LeaderboardScreen> screen = LeaderboardScreen::Open({{"a", "EMA", 5200, 1, 0}, {"b", "JAKUB", 4000, 2, 0}});
    engine->RunFrame();
    // The labels found by these names are those of the first entry.
    EXPECT_EQ(TextOf(screen.Get(), "Rank"), "#1");
    EXPECT_EQ(TextOf(screen.Get(), "Name"), "EMA");
    EXPECT_EQ(TextOf(screen.Get(), "Score"), "5200");
    Tap(screen.Get(), "Close");
    // The two frames run by Tap are enough for the screen to be gone.
    EXPECT_EQ(screen.Get(), nullptr);
}

}  // namespace
}  // namespace tessera::services
