// "My pictures" and the painter on the headless platform: painting through
// the real touch path, the badge, saving, and a saved picture played by the
// demo, its stars kept apart from the boards' progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

#include "../ReadingWays.h"
#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvents.h"
#include "menus/MyPictures.h"
#include "menus/MyPicturesUI.h"
#include "menus/PainterUI.h"
#include "menus/PictureFolder.h"
#include "menus/PictureMaker.h"
#include "menus/PictureProgress.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "harness/Autoplay.h"
#include "harness/ScriptedInput.h"
#include "play/GameProgressLink.h"
#include "engine/Time.h"
#include "ui/GrownUpButton.h"
#include "ui/Button.h"
#include "ui/Level.h"

namespace menus {
namespace {

namespace gen = tessera::generation;

class PicturesSceneTest : public ::testing::Test {
protected:
    PicturesSceneTest() {
        auto platform = std::make_unique<engine::HeadlessPlatform>(engine::HeadlessPlatform::Options{});
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        engine::Random::Seed(777);
        engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
        play::RegisterBlockGameScene(ui::Level::Instance);
        dir = fake->DataDir();
        MyPictures::Register(dir);
        engine::GameObject::Create("Level")->AddComponent<ui::Level>();
    }
    ~PicturesSceneTest() override {
        play::SetPictureProgress(nullptr);
        eng.reset();
    }

    void Load(const char* scene) {
        engine::Scenes::Load(scene);
        // The condition stays false on purpose, so all 60 frames run. The same form serves as a
        // plain wait in the tests below.
        eng->UpdateUntil(60, [] { return false; });  // until the curtain has lifted
    }

    // The centre of a cell of the painter's grid on screen.
    engine::Vec2 CellOnScreen(int x, int y) {
        PainterUI* painter = PainterUI::Current();
        const auto quad = painter->cells[static_cast<std::size_t>(x + y * PaintGrid::WIDTH)]
                              ->GetGameObject()->GetComponent<engine::RectTransform>()->ComputeScreenQuad();
        return quad.Center();
    }
    void Press(ui::Button* button) {
        ASSERT_TRUE(button);
        fake->Press(0, button->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        fake->Release(0);
        eng->RunFrame();
    }
    // A grown-up's finger held on the button until it gives way.
    void HoldDown(ui::Button* button) {
        ASSERT_TRUE(button);
        fake->Press(0, button->Rect()->ComputeScreenQuad().Center());
        eng->RunFrame();
        const float until = engine::Time::Now() + ui::GrownUpButton::HOLD_TIME + 0.1f;
        eng->UpdateUntil(100000, [until] { return engine::Time::Now() >= until; });
        fake->Release(0);
        eng->RunFrame();
    }
    // A finger drawn from one cell to another, one frame per cell.
    void Stroke(engine::Vec2i from, engine::Vec2i to) {
        fake->Press(0, CellOnScreen(from.x, from.y));
        eng->RunFrame();
        fake->Move(0, CellOnScreen(to.x, to.y));  // one long move: no cell between may be missed
        eng->RunFrame();
        fake->Release(0);
        eng->RunFrame();
    }

    // A small saved picture of that name, with its card open in "My pictures".
    MyPicturesUI* OpenCardOf(const std::string& name) {
        PaintGrid grid;
        grid.BeginStroke();
        for (int x = 0; x < 4; ++x) grid.Paint(x, 0), grid.Paint(x, 1);
        grid.EndStroke();
        std::string why;
        if (PictureFolder(dir).SaveNew(*PictureMaker::Make(grid, name, why)) != PictureFolder::Result::Saved)
            return nullptr;
        Load(MyPictures::SCENE);
        MyPicturesUI* list = MyPicturesUI::Current();
        Press(list->pictureButtons[0]);
        eng->UpdateUntil(30, [] { return false; });
        return list;
    }

    // A missing parent or child is reported by name and gives null, which Press then refuses, so a
    // wrong name does not end in a crash.
    static ui::Button* Button(engine::GameObject* parent, const char* name) {
        engine::GameObject* object = parent ? parent->Find(name) : nullptr;
        EXPECT_TRUE(object) << name;
        return object ? object->GetComponent<ui::Button>() : nullptr;
    }

    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;
    std::filesystem::path dir;
};

TEST_F(PicturesSceneTest, PaintingShowsTheBadgeAndAReadyPictureSavesAsABoard) {
    Load(MyPictures::PAINTER_SCENE);
    PainterUI* painter = PainterUI::Current();
    ASSERT_TRUE(painter);
    // Two rows, x from 2 to 5: four cells each, eight together, which the badge answers with two
    // pieces.
    Stroke({2, 2}, {5, 2});
    Stroke({2, 3}, {5, 3});
    // The badge is answered with the frame after the change. A picture this small needs no
    // WaitForBadge, unlike the large one in the next test.
    eng->RunFrame();
    EXPECT_EQ(painter->Grid().Cells().Count(), 8);
    ASSERT_TRUE(painter->Badge());
    EXPECT_TRUE(painter->Badge()->Ready());
    EXPECT_EQ(painter->Badge()->Pieces(), 2);

    // A cell apart: not yet; undo takes that stroke back and it is ready again.
    Stroke({10, 8}, {10, 8});
    eng->RunFrame();
    // The reason is checked and not just the refusal, because a picture can be refused for other
    // causes too.
    EXPECT_EQ(painter->Badge()->reason, gen::TileAnswer::Reason::Apart);
    Press(painter->undoButton);
    eng->UpdateUntil(20, [] { return false; });
    EXPECT_TRUE(painter->Badge()->Ready());

    Press(painter->saveButton);
    // Ends as soon as the list is the active scene; the check that follows turns a time-out into a
    // failure.
    eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == MyPictures::SCENE; });
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::SCENE);
    // A new folder object reads the disk, so this proves the file and not something the painter
    // still holds.
    const auto list = PictureFolder(dir).List();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].name, "PICTURE 1");
    EXPECT_FALSE(list[0].Broken()) << list[0].error;
    ASSERT_TRUE(MyPicturesUI::Current());
    EXPECT_EQ(MyPicturesUI::Current()->pictureButtons.size(), 1U);
    // The card opens some frames after the scene, and the list may not exist yet in the first of
    // them, so both are asked for.
    eng->UpdateUntil(10, [] { return MyPicturesUI::Current() && !MyPicturesUI::Current()->CardPicture().empty(); });
    // Its card is open: it can be played at once.
    EXPECT_EQ(MyPicturesUI::Current()->CardPicture(), "PICTURE 1");
}

TEST_F(PicturesSceneTest, ALargePictureIsAnsweredOffTheFrameAndAnUntileableOneCannotBeSaved) {
    Load(MyPictures::PAINTER_SCENE);
    PainterUI* painter = PainterUI::Current();
    // Six rows of 13 cells, x from 0 to 12.
    for (int y = 0; y < 6; ++y) Stroke({0, y}, {12, y});  // 78 cells: the worker thread answers
    eng->RunFrame();
    // The answer comes from another thread, so without this wait the check would depend on how
    // fast that thread is.
    painter->WaitForBadge();
    ASSERT_TRUE(painter->Badge());
    EXPECT_TRUE(painter->Badge()->Ready());
    Stroke({14, 11}, {14, 11});  // apart
    eng->RunFrame();
    // The stroke has made the earlier answer out of date; the wait is needed again, or the old,
    // ready badge could be read.
    painter->WaitForBadge();
    ASSERT_TRUE(painter->Badge());
    EXPECT_FALSE(painter->Badge()->Ready());
    // Emptied first, so a refusal heard below can come only from the save button.
    fake->ClearPlayedSounds();
    Press(painter->saveButton);
    eng->UpdateUntil(30, [] { return false; });
    EXPECT_TRUE(fake->WasPlayed("sounds/refusal.wav"));
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::PAINTER_SCENE);
    // The refusal has to leave the disk alone as well: no file, not even a broken one.
    EXPECT_EQ(PictureFolder(dir).Count(), 0);
}

TEST_F(PicturesSceneTest, ClearingWantsAHeldFingerAndEyesGoWhereTheFingerTaps) {
    Load(MyPictures::PAINTER_SCENE);
    PainterUI* painter = PainterUI::Current();
    Stroke({2, 2}, {8, 2});
    Press(painter->toolButtons[2]);  // the eyes
    Stroke({3, 2}, {7, 2});          // a drag with the eyes tool: one eye, where it began
    EXPECT_EQ(painter->Grid().Eyes(), (std::vector<gen::GridCell>{{3, 2}}));

    engine::GameObject* clear = painter->GetGameObject()->Find("ClearButton");
    ASSERT_TRUE(clear);
    const engine::Vec2 at = clear->GetComponent<engine::RectTransform>()->ComputeScreenQuad().Center();
    engine::GameObject* hint = painter->GetGameObject()->Find("HoldHint");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->ActiveSelf());
    fake->Press(0, at);
    eng->UpdateUntil(30, [] { return false; });  // half a second: a slip
    // The hold shows as the button filling, within its own face.
    engine::GameObject* fill = clear->Find("Fill");
    ASSERT_TRUE(fill && fill->ActiveSelf());
    const float amount = fill->GetComponent<engine::Image>()->fillAmount;
    EXPECT_GT(amount, 0.3f);
    EXPECT_LT(amount, 0.7f);
    const engine::RectI face = clear->Rect()->ComputeScreenQuad().Bounds();
    const engine::RectI inside = fill->Rect()->ComputeScreenQuad().Bounds();
    EXPECT_GT(inside.x, face.x);
    EXPECT_GT(inside.y, face.y);
    EXPECT_LT(inside.x + inside.width, face.x + face.width);
    EXPECT_LT(inside.y + inside.height, face.y + face.height);
    EXPECT_FALSE(fill->GetComponent<engine::Image>()->sprite.svgText.empty()) << "the rounded face, not a square";
    fake->Release(0);
    eng->RunFrame();
    EXPECT_EQ(painter->Grid().Cells().Count(), 7);
    EXPECT_TRUE(hint->ActiveSelf()) << "a tap is told to hold";
    eng->UpdateUntil(120, [] { return false; });
    EXPECT_FALSE(hint->ActiveSelf());
    fake->Press(0, at);
    eng->UpdateUntil(70, [] { return false; });  // held for more than a second
    fake->Release(0);
    eng->RunFrame();
    EXPECT_EQ(painter->Grid().Cells().Count(), 0);
    Press(painter->undoButton);
    EXPECT_EQ(painter->Grid().Cells().Count(), 7);  // and undo brings it back
}

TEST_F(PicturesSceneTest, LeavingThePainterWithUnsavedPaintAsksFirst) {
    Load(MyPictures::PAINTER_SCENE);
    PainterUI* painter = PainterUI::Current();
    Stroke({2, 2}, {5, 2});
    Press(painter->backButton);
    eng->UpdateUntil(30, [] { return false; });
    // The scene has not changed yet: the back button opened the card and nothing more.
    ASSERT_TRUE(painter->LeaveCard());
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::PAINTER_SCENE);
    Stroke({2, 4}, {5, 4});  // the card is up: the grid keeps still
    // Still the four cells of the first stroke; four more would mean that the touch went through
    // the card.
    EXPECT_EQ(painter->Grid().Cells().Count(), 4);
    Press(Button(painter->LeaveCard()->Find("Face"), "KeepPainting"));
    eng->UpdateUntil(30, [] { return false; });
    EXPECT_FALSE(painter->LeaveCard());
    // The paint is still unsaved after the first answer, so the question has to come again and is
    // not used up.
    Press(painter->backButton);
    eng->UpdateUntil(30, [] { return false; });
    ASSERT_TRUE(painter->LeaveCard());
    Press(Button(painter->LeaveCard()->Find("Face"), "LeaveAnyway"));
    eng->UpdateUntil(120, [] { return engine::Scenes::ActiveName() == MyPictures::SCENE; });
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::SCENE);
}

TEST_F(PicturesSceneTest, TheListMarksBrokenPicturesWithTheirReasonAndLetsThemGo) {
    PaintGrid grid;
    grid.BeginStroke();
    for (int x = 0; x < 4; ++x) grid.Paint(x, 0), grid.Paint(x, 1);
    grid.EndStroke();
    std::string why;
    ASSERT_EQ(PictureFolder(dir).SaveNew(*PictureMaker::Make(grid, "GOOD", why)), PictureFolder::Result::Saved);
    { std::ofstream(dir / "pictures" / "BROKEN.json") << "{\"width\": 3"; }
    PictureProgress(dir).Keep("GOOD", core::LevelMode::Hard, 500, 4);

    Load(MyPictures::SCENE);
    MyPicturesUI* list = MyPicturesUI::Current();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->entries.size(), 2U);
    EXPECT_EQ(list->entries[0].name, "BROKEN");
    EXPECT_TRUE(list->entries[0].Broken());
    ASSERT_TRUE(list->pictureButtons[0]->GetGameObject()->Find("Icon"));  // the broken-picture mark
    Press(list->pictureButtons[0]);
    eng->UpdateUntil(30, [] { return false; });
    ASSERT_TRUE(list->Card());  // its mark, name and reason; no modes to play
    engine::GameObject* reason = list->Card()->Find("Reason");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->GetComponent<engine::Text>()->GetText().rfind("BROKEN: ", 0), 0U);
    EXPECT_FALSE(list->Card()->Find("Mode"));
    EXPECT_FALSE(list->Card()->Find("Repaint"));
    // It can be deleted (after asking), so it never holds one of the 24 places for ever.
    Press(Button(list->Card(), "Delete"));
    eng->UpdateUntil(30, [] { return false; });
    HoldDown(Button(list->Card()->Find("DeleteCard")->Find("Face"), "Yes"));
    eng->UpdateUntil(30, [] { return false; });
    const auto left = PictureFolder(dir).List();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].name, "GOOD");
    EXPECT_EQ(PictureProgress(dir).Get("GOOD", core::LevelMode::Hard).stars, 4);
}

TEST_F(PicturesSceneTest, APictureIsRenamedWithItsStarsAndDeletedOnlyWhenConfirmed) {
    PaintGrid grid;
    grid.BeginStroke();
    for (int x = 0; x < 4; ++x) grid.Paint(x, 0), grid.Paint(x, 1);
    grid.EndStroke();
    std::string why;
    ASSERT_EQ(PictureFolder(dir).SaveNew(*PictureMaker::Make(grid, "GOOD", why)), PictureFolder::Result::Saved);
    PictureProgress(dir).Keep("GOOD", core::LevelMode::Hard, 500, 4);

    Load(MyPictures::SCENE);
    MyPicturesUI* list = MyPicturesUI::Current();
    Press(list->pictureButtons[0]);
    eng->UpdateUntil(30, [] { return false; });
    ASSERT_TRUE(list->Card());
    list->OpenNameKeys();
    for (char key : std::string("<<<<DOG")) list->TypeKey(key);
    list->AcceptName();
    eng->UpdateUntil(60, [] { return false; });  // the list again, its curtain lifted
    EXPECT_TRUE(PictureFolder(dir).Exists("DOG"));
    EXPECT_FALSE(PictureFolder(dir).Exists("GOOD"));
    EXPECT_EQ(PictureProgress(dir).Get("DOG", core::LevelMode::Hard).stars, 4);

    list = MyPicturesUI::Current();  // the list is built anew
    ASSERT_TRUE(list);
    Press(list->pictureButtons[0]);
    eng->UpdateUntil(30, [] { return false; });
    ASSERT_TRUE(list->Card());
    Press(Button(list->Card(), "Delete"));
    eng->UpdateUntil(30, [] { return false; });
    EXPECT_TRUE(PictureFolder(dir).Exists("DOG"));  // not yet: it asks
    engine::GameObject* ask = list->Card()->Find("DeleteCard");
    ASSERT_TRUE(ask);
    Press(Button(ask->Find("Face"), "Yes"));
    eng->UpdateUntil(30, [] { return false; });
    EXPECT_TRUE(PictureFolder(dir).Exists("DOG")) << "deleting is for grown-ups: a tap on yes does not do it";
    HoldDown(Button(ask->Find("Face"), "Yes"));
    eng->UpdateUntil(30, [] { return false; });
    EXPECT_EQ(PictureFolder(dir).Count(), 0);
    EXPECT_EQ(PictureProgress(dir).Get("DOG", core::LevelMode::Hard).stars, 0);
}

// The rename field starts with the old name selected: the first key replaces
// it. Every tap of a key counts however quick, and a keyboard types too.
TEST_F(PicturesSceneTest, RenamingReplacesTheSelectedNameAndCountsEveryKey) {
    MyPicturesUI* list = OpenCardOf("PICTURE 1");
    ASSERT_TRUE(list && list->Card());
    list->OpenNameKeys();
    eng->RunFrame();
    engine::GameObject* keys = list->Card()->Find("NameKeys");
    ASSERT_TRUE(keys);
    keys = keys->Find("Face");  // the panel itself, over its shadow
    const auto typed = [keys] { return keys->Find("Typed")->GetComponent<engine::Text>()->GetText(); };

    fake->TypeText("cat");  // from the keyboard, small letters
    eng->RunFrame();
    EXPECT_EQ(typed(), "CAT") << "the old name is replaced, not added to";
    // The on-screen Backspace, three taps a frame or two apart.
    ui::Button* erase = nullptr;
    for (int i = 0; i < keys->ChildCount(); ++i)
        if (keys->Child(i)->Name() == "Key") erase = keys->Child(i)->GetComponent<ui::Button>();  // the last: '<'
    for (int i = 0; i < 2; ++i) Press(erase);
    EXPECT_EQ(typed(), "C");
    fake->PressEditKey(engine::EditKey::Backspace);
    eng->RunFrame();
    EXPECT_EQ(typed(), "");
    fake->TypeText("dog 7!");  // what a file name cannot hold is left out
    fake->PressEditKey(engine::EditKey::Enter);
    eng->UpdateUntil(60, [] { return false; });
    EXPECT_TRUE(PictureFolder(dir).Exists("DOG 7"));
    EXPECT_FALSE(PictureFolder(dir).Exists("PICTURE 1"));
}

// Every point of the card's close button closes the card: no button of the
// card lies over any part of it.
TEST_F(PicturesSceneTest, EveryPartOfTheCardsCloseButtonClosesTheCard) {
    MyPicturesUI* list = OpenCardOf("GOOD");
    ASSERT_TRUE(list && list->Card());
    ui::Button* close = Button(list->Card(), "CloseButton");
    ASSERT_TRUE(close);
    const auto quad = close->Rect()->ComputeScreenQuad();
    const engine::Vec2 centre = quad.Center();
    const engine::Vec2 half = quad.PixelSize() * 0.45f;
    // The card's other buttons, wherever they sit on it.
    std::vector<ui::Button*> others;
    const std::function<void(engine::GameObject*)> collect = [&](engine::GameObject* object) {
        if (auto* button = object->GetComponent<ui::Button>(); button && button != close) others.push_back(button);
        for (int i = 0; i < object->ChildCount(); ++i) collect(object->Child(i));
    };
    collect(list->Card());
    ASSERT_GE(others.size(), 4U);  // at least the four modes
    std::vector<engine::Graphic*> hits;
    for (float fx : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        for (float fy : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            const engine::Vec2 at{centre.x + fx * half.x, centre.y + fy * half.y};
            engine::UI::Raycast(at, hits);
            ASSERT_FALSE(hits.empty());
            engine::GameObject* top = hits.front()->GetGameObject();
            while (top && top != close->GetGameObject()) top = top->Parent();
            EXPECT_TRUE(top) << "covered at " << fx << ", " << fy << " by " << hits.front()->GetGameObject()->Name();
            for (ui::Button* other : others)
                EXPECT_FALSE(other->Rect()->ComputeScreenQuad().Contains(at))
                    << other->GetGameObject()->Name() << " lies under the close button at " << fx << ", " << fy;
        }
    // A tap on its lower-left part, where a mode's card used to lie, closes the card.
    fake->Press(0, {centre.x - half.x, centre.y - half.y});
    eng->RunFrame();
    fake->Release(0);
    eng->UpdateUntil(60, [] { return false; });
    EXPECT_FALSE(list->Card());
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::SCENE);
}

TEST_F(PicturesSceneTest, AFullFolderSaysSoInsteadOfOpeningThePainter) {
    PaintGrid grid;
    grid.BeginStroke();
    for (int x = 0; x < 4; ++x) grid.Paint(x, 0), grid.Paint(x, 1);
    grid.EndStroke();
    std::string why;
    // Made once and saved again and again under new names; what is painted does not matter here,
    // just the number of files.
    SavedPicture picture = *PictureMaker::Make(grid, "P", why);
    PictureFolder folder(dir);
    for (int i = 0; i < PictureFolder::MAX_PICTURES; ++i) {
        // FreeName is asked after the previous picture has been saved, so it gives a new name each
        // time. The name stands in two places, the entry and the board's title, and both are set
        // alike.
        picture.name = picture.board.picture.title = folder.FreeName();
        ASSERT_EQ(folder.SaveNew(picture), PictureFolder::Result::Saved);
    }
    Load(MyPictures::SCENE);
    MyPicturesUI* list = MyPicturesUI::Current();
    EXPECT_EQ(list->pictureButtons.size(), 24U);
    Press(list->newButton);
    eng->UpdateUntil(60, [] { return false; });
    // The answer is a dialog over the list. The scene check after it shows that the painter was
    // not opened behind it.
    EXPECT_TRUE(list->IsDialogShowing());
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::SCENE);
}

// Files put in the folder from outside neither fill it nor run off the screen:
// the list shows the places it has, and the painter still opens.
TEST_F(PicturesSceneTest, StrayFilesBeyondThePlacesNeitherFillTheFolderNorRunOffTheScreen) {
    std::filesystem::create_directories(dir / "pictures");
    for (int i = 0; i < PictureFolder::MAX_PICTURES + 6; ++i)
        std::ofstream(dir / "pictures" / ("stray " + std::to_string(i) + ".json")) << "x";
    Load(MyPictures::SCENE);
    MyPicturesUI* list = MyPicturesUI::Current();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pictureButtons.size(), static_cast<size_t>(PictureFolder::MAX_PICTURES));
    Press(list->newButton);
    eng->UpdateUntil(60, [] { return engine::Scenes::ActiveName() == MyPictures::PAINTER_SCENE; });
    EXPECT_EQ(engine::Scenes::ActiveName(), MyPictures::PAINTER_SCENE);
}

// Read right to left the list starts on the right: home, then the new
// picture's place, then the pictures, row by row from the right.
TEST_F(PicturesSceneTest, TheListReadsTheLanguagesWay) {
    std::filesystem::create_directories(dir / "pictures");
    for (int i = 0; i < 8; ++i) std::ofstream(dir / "pictures" / ("stray " + std::to_string(i) + ".json")) << "x";
    tessera::test::ForEachReadingWay(TESSERA_LOCALE_DIR, [&](const tessera::test::ReadingWay& c) {
        Load(MyPictures::SCENE);
        MyPicturesUI* list = MyPicturesUI::Current();
        ASSERT_TRUE(list);
        ASSERT_GE(list->pictureButtons.size(), 7U);
        const auto x = [](ui::Button* b) { return b->GetGameObject()->Rect()->ComputeScreenQuad().Center().x; };
        EXPECT_GT((x(list->newButton) - x(list->homeButton)) * c.way, 0);
        EXPECT_GT((x(list->pictureButtons[0]) - x(list->newButton)) * c.way, 0);
        EXPECT_GT((x(list->pictureButtons[5]) - x(list->pictureButtons[4])) * c.way, 0);
        EXPECT_NEAR(x(list->pictureButtons[6]), x(list->newButton), 1) << "the second row starts under the first";
    });
}

TEST_F(PicturesSceneTest, ASavedPicturePlaysInEveryModeWithItsOwnStars) {
    PaintGrid grid;
    grid.BeginStroke();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) grid.Paint(x, y);
    grid.EndStroke();
    std::string why;
    const auto picture = PictureMaker::Make(grid, "TINY", why);
    ASSERT_TRUE(picture) << why;
    ASSERT_EQ(PictureFolder(dir).SaveNew(*picture), PictureFolder::Result::Saved);

    harness::Autoplay autoplay(harness::ScriptedInput::Install()->Sink());
    for (const core::LevelMode mode : {core::LevelMode::Normal, core::LevelMode::Hard, core::LevelMode::NormalTimed,
                                       core::LevelMode::HardTimed}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_TRUE(MyPictures::PlayPicture("TINY", mode, why)) << why;
        int stars = 0;
        const auto token = play::BlockGame::OnGameCompleted.Subscribe([&](int, int s, int) { stars = s; });
        engine::Scenes::Load(play::BLOCK_GAME_SCENE);
        eng->UpdateUntil(60 * 60 * 3, [&] { return stars > 0; });
        play::BlockGame::OnGameCompleted.Unsubscribe(token);
        ASSERT_GT(stars, 0);
        // The boards' progress store never hears of a picture.
        ASSERT_TRUE(play::BlockGame::Current());
        EXPECT_NE(play::BlockGame::Current()->progress, &play::GameProgressLink::Instance());
        EXPECT_EQ(PictureProgress(dir).Get("TINY", mode).stars, stars);
    }
}

}  // namespace
}  // namespace menus
