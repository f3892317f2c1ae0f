/*
 * Turns the menus' choice into a level's board and cells. A picture leaves Of complete, while a
 * board leaves it with only mode, index and name, and ReadBoard must then load and parse its
 * template. Both paths end in SetBoard, so ready means board and cells are filled.
 */
#include "play/LevelDescription.h"

#include <chrono>
#include <optional>

#include "core/Constants.h"
#include "engine/Resources.h"
#include "ui/Level.h"

namespace play {
namespace {

// Wall-clock time for the set-up figures; the game itself never reads it.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LevelDescription LevelDescription::Of(const ui::Level* chosen) {
    LevelDescription level;
    if (!chosen) {
        level.name = tessera::generation::BoardName(0);
        return level;
    }
    level.mode = chosen->Mode();
    level.boardIndex = chosen->BoardIndex();
    level.name = chosen->BoardName();
    if (const ui::PictureLevel* picture = chosen->Picture()) {
        level.isPicture = true;
        level.pictureSolutions = picture->solutions;
        level.SetBoard(picture->board);
    }
    return level;
}

void LevelDescription::SetBoard(tessera::generation::BoardTemplate read) {
    // The template is moved in first because the cells are built from the member; read is
    // moved-from afterwards.
    board = std::move(read);
    cells = board.Cells();
    ready = true;
}

// The coroutine keeps a reference to error, so the caller's string must outlive it.
engine::Routine LevelDescription::ReadBoard(std::string& error) {
    if (ready) co_return;
    const std::string path = std::string(core::Constants::ResourceAddress::Boards) + name;
    auto request = engine::Resources::LoadTextAsync(path);
    co_await request;
    const std::optional<std::string>& text = request.Result();
    if (!text) {
        error = "the board template " + path + " (assets/boards/" + name + ".json) is missing";
        // ready stays false on failure, so a later call tries again.
        co_return;
    }
    // Started after the await, so time spent waiting for the file is not counted.
    const double started = WallSeconds();
    tessera::generation::BoardTemplateResult parsed = tessera::generation::ParseBoardTemplate(*text, name);
    if (!parsed.board) {
        error = "the board template " + path + " cannot be read: " + parsed.error;
        co_return;
    }
    SetBoard(std::move(*parsed.board));
    readSeconds = WallSeconds() - started;
}

}  // namespace play
