// The picture's colour: the cycle of the colour button, None hiding the colour
// layer, the choice kept per board across a restart of the game; the drawing
// with and without features; the menu face.
#include <filesystem>

#include "CharacterFixture.h"
#include "character/BoardPicture.h"
#include "character/DynamicBoardPictureUI.h"
#include "character/PictureArt.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using core::HexColor;

// A board of three cells with two eyes. The extra text lands after the closed picture object, at
// the level of the board, so it must begin with a comma. The JSON has to be valid, because the
// result is used without a check.
tessera::generation::BoardTemplate Board(const char* color, const char* extra = "") {
    const std::string json = std::string(R"({"width": 2, "height": 2, "mask": ["XX", "X."],
      "places": [{"center": [0, 0], "extents": [1, 1]}],
      "picture": {"title": "Bit", "kind": "character", "color": ")") + color + R"(", "eyes": [[0, 1], [1, 1]]})" +
                             extra + "}";
    return *tessera::generation::ParseBoardTemplate(json, "Bit").board;
}

// Plain pointers to parts that the engine owns; they are good only while that engine lives.
struct PictureParts {
    character::BoardPicture* picture;
    engine::SpriteRenderer* colour;
    engine::SpriteRenderer* features;
};

// Colour and features get an object and a renderer each, so the colour can be hidden or tinted
// without touching the features. Without a button the picture has no colour event to follow.
PictureParts MakePicture(const tessera::generation::BoardTemplate& board, const std::string& boardName,
                         engine::Event<>* button = nullptr) {
    engine::BuildScope scope;
    engine::GameObject* object = engine::GameObject::Create("Picture");
    auto* picture = object->AddComponent<character::BoardPicture>();
    picture->pictureSpriteRenderer = engine::GameObject::Create("Colour", object)->AddComponent<engine::SpriteRenderer>();
    picture->featuresSpriteRenderer = engine::GameObject::Create("Features", object)->AddComponent<engine::SpriteRenderer>();
    picture->changeColorEvent = button;
    picture->Build(board, boardName);
    return {picture, picture->pictureSpriteRenderer, picture->featuresSpriteRenderer};
}

class PictureColorTest : public CharacterTest {
protected:
    ~PictureColorTest() override { eng.reset(); }  // the pictures listen to `button` until then
    engine::Event<> button;
};

TEST_F(PictureColorTest, ElevenPressesFromYellowReachNoneAndHideTheColourTheTwelfthBringsYellowBack) {
    const PictureParts p = MakePicture(Board("Yellow"), "Board_1", &button);
    ASSERT_EQ(p.picture->color, HexColor::Yellow);
    // Yellow is the start, so after n presses the colour is entry n: ten presses give DarkGreen
    // and eleven give None.
    const auto& cycle = core::Constants::HexColors;
    for (size_t press = 1; press <= 11; ++press) {
        button.Invoke();
        ASSERT_EQ(p.picture->color, cycle[press]) << "press " << press;
        // The layer must be visible after every press but the eleventh.
        EXPECT_EQ(p.colour->IsEnabled(), press != 11) << "press " << press;
    }
    EXPECT_EQ(p.picture->color, HexColor::None);
    button.Invoke();
    EXPECT_EQ(p.picture->color, HexColor::Yellow);
    EXPECT_TRUE(p.colour->IsEnabled());
    // The tint must be back as well; an enabled layer alone would not show that.
    EXPECT_EQ(p.colour->color, character::BoardPicture::ToColor(HexColor::Yellow));
    // From the default DarkGreen the presses go None, Yellow, Orange; a colour off the cycle goes to Orange.
    EXPECT_EQ(character::BoardPicture::NextColor(HexColor::DarkGreen), HexColor::None);
    // Orange is what follows Yellow, so an unknown colour is treated as if it stood at the start
    // of the cycle.
    EXPECT_EQ(character::BoardPicture::NextColor(static_cast<HexColor>(0x123456)), HexColor::Orange);
}

// Two runs of the game on one data folder: the colour chosen for board 3 comes
// back for board 3 and leaves board 4 with its own.
TEST(PictureColorRestartTest, TheChosenColourOfABoardIsKeptAcrossARestartAndOnlyForThatBoard) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tessera-picture-colour-test";
    // Clears what an interrupted run may have left, since a colour stored there would change the
    // starting colour below.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::HeadlessPlatform::Options options;
    options.dataDir = data.string();
    {
        engine::Event<> button;  // outlives the engine, whose pictures listen to it
        // Each block has its own engine and platform on the same folder. The first is destroyed at
        // the end of its block, so only what was written to the folder can reach the second.
        auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(options));
        const PictureParts p = MakePicture(Board("Red"), "Board_3", &button);
        button.Invoke();
        button.Invoke();
        ASSERT_EQ(p.picture->color, HexColor::DarkPink);
        // The choice is stored as the number of the colour, under a key made from the board's
        // name.
        EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::BoardColor("Board_3")), static_cast<int>(HexColor::DarkPink));
    }
    {
        auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(options));
        // The template still says Red and nothing is pressed in this run, so DarkPink can only
        // come from the stored choice.
        EXPECT_EQ(MakePicture(Board("Red"), "Board_3").picture->color, HexColor::DarkPink);
        EXPECT_EQ(MakePicture(Board("Red"), "Board_4").picture->color, HexColor::Red);
        // What a board-selection button draws with.
        EXPECT_EQ(character::BoardPicture::StoredColor(Board("Red"), "Board_3"), HexColor::DarkPink);
    }
    std::filesystem::remove_all(data);
}

TEST_F(PictureColorTest, FeaturesAreDrawnInShadesOverTheColourAndABoardWithoutFeaturesDrawsAsBefore) {
    // Without features the renderer exists, but its drawing stays empty.
    const PictureParts plain = MakePicture(Board("Blue"), "Board_1");
    EXPECT_TRUE(plain.features->image.svgText.empty());
    const PictureParts featured = MakePicture(
        Board("Blue", R"(, "features": [{"shape": "circle", "at": [0.5, 0.5], "r": 0.2, "tone": "light"},
                                        {"shape": "line", "points": [[0.2, 1.5], [1.8, 1.5]], "tone": "deep"}])"),
        "Board_1");
    // The circle comes out as an ellipse element and the line as a polyline, so those are the tags
    // to look for.
    const std::string& svg = featured.features->image.svgText;
    EXPECT_NE(svg.find("<ellipse"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    // Shades, not colours: the cycle tints the layer under them.
    EXPECT_EQ(svg.find("#FF"), svg.find("#FFFFFF"));
    // Features go only into their own layer; the colour layer's drawing is the same text with or
    // without them.
    EXPECT_EQ(featured.colour->image.svgText, plain.colour->image.svgText);
    // The one-drawing picture of a button carries the features and the eyes too.
    const std::string whole = character::art::PictureSvg(Board("Blue"), HexColor::Blue);
    // Here the colour is written into the drawing itself, as there is no separate layer to tint.
    EXPECT_NE(whole.find("#489ECE"), std::string::npos);
    // This board has no features, and a feature circle would be an ellipse, so the circle found
    // here is not one of them.
    EXPECT_NE(whole.find("<circle"), std::string::npos);
}

TEST_F(PictureColorTest, TheMenuFaceShowsItsBubbleAndGlancesAboutWithItsPupilRectanglesFollowing) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    character::DynamicBoardPictureUI* face =
        character::AddDynamicBoardPictureUI(canvas, Board("Yellow"), HexColor::Yellow, {0.5f, 0}, {0, 320}, 240);
    // The bubble is hidden when the face is made and appears with the first frame.
    EXPECT_FALSE(face->letsPlay->ActiveSelf());
    eng->RunFrame();
    EXPECT_TRUE(face->letsPlay->ActiveSelf());
    EXPECT_EQ(face->rectTransform->anchoredPosition.y, 320);
    ASSERT_EQ(face->eyes->pupils.size(), 2u);
    bool moved = false, blinked = false;
    // Fifteen seconds at sixty frames a second, long enough for several glances and blinks. The
    // flags collect over all frames, since a blink is over in a moment.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        eng->RunFrame();
        blinked |= face->eyes->state == character::EyeState::Closed;
        for (engine::Transform* pupil : face->eyes->pupils) {
            // The rectangle must match the pupil in every frame; a copy made one frame late would
            // fail as soon as a pupil moves.
            ASSERT_EQ(pupil->GetGameObject()->Rect()->anchoredPosition, pupil->LocalPosition().xy());
            ASSERT_LE(pupil->LocalPosition().Magnitude(), face->eyes->radius + 1e-3f);
            // More than one unit from rest, so a tiny drift does not count as a glance.
            moved |= pupil->LocalPosition().Magnitude() > 1;
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(blinked);
    // Nothing taps the face or picks up a piece, so it must still be idle.
    EXPECT_EQ(face->FSM.currentStateID, character::StateID::Idle);
}

}  // namespace
