/*
 * Checks that board numbers wrap from the last board to the first, that a board's name follows
 * from its number, and that the first Level made stays the one instance, keeping its board and
 * mode, when a second scene brings another.
 */
#include "ui/Level.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

using core::LevelMode;
using ui::Level;

TEST(Level, BoardsFormARing) {
    Level level;
    EXPECT_EQ(level.BoardIndex(), 0);
    EXPECT_EQ(level.Mode(), LevelMode::Normal);
    EXPECT_EQ(level.GetNextBoardIx(), 1);
    level.InitLevel(47);
    EXPECT_EQ(level.GetNextBoardIx(), 0);
    // 47 is the last index, so the step must land on 0 and not on 48.
    level.SetUpNextLevel();
    EXPECT_EQ(level.BoardIndex(), 0);
    level.InitLevel(7);
    EXPECT_EQ(level.BoardName(), "Board_7");
    level.InitLevel(10);
    EXPECT_EQ(level.BoardName(), "Board_10");
}

TEST(Level, OneInstanceSurvivesSceneChanges) {
    engine::Engine eng(std::make_unique<engine::HeadlessPlatform>());
    // Every scene brings a Level, as the first scenes do; only the first stays.
    auto withLevel = [] { engine::GameObject::Create("Level")->AddComponent<Level>(); };
    engine::Scenes::Register("A", withLevel);
    engine::Scenes::Register("B", withLevel);
    engine::Scenes::Load("A");
    eng.RunFrame();
    Level* first = Level::Instance();
    ASSERT_NE(first, nullptr);
    // A fresh Level has board 0 and mode Normal, so finding 5 and HardTimed later shows the values
    // came through the load.
    first->InitLevel(5);
    first->SetMode(LevelMode::HardTimed);

    engine::Scenes::Load("B");
    eng.RunFrames(2);
    EXPECT_EQ(Level::Instance(), first);
    EXPECT_EQ(Level::Instance()->BoardIndex(), 5);
    EXPECT_EQ(Level::Instance()->Mode(), LevelMode::HardTimed);
}

}  // namespace
