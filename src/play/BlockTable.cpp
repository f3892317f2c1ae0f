/*
 * Sets up the table of a level and keeps released pieces inside it. Initialize works out the
 * bounds, then takes the board either from the level's ready picture or from a template text that
 * it loads and parses. Both ways end in BuildBoard, which instantiates the board object, fills it
 * and sets board. A failure leaves board as it was and puts the reason in loadError, so the hint
 * methods test board before they use it. ClampToTable touches none of this state and works from
 * its arguments alone.
 */
#include "play/BlockTable.h"

#include <chrono>
#include <optional>

#include "core/Constants.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Templates.h"
#include "generation/BoardTemplate.h"
#include "play/BlockBoard.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "character/BoardPicture.h"
#include "ui/Level.h"

namespace play {
namespace {

// Wall-clock time for the set-up figures; the game itself never reads it.
double WallSeconds() {
    // A steady clock does not jump when the system time is changed. One reading means nothing by
    // itself; only the difference of two does.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

engine::Vec3 ClampToTable(engine::Vec3 p, engine::Vec2 bounds, engine::Vec2 size, bool hud, bool pauseButton) {
    // Bounds are half extents: the table runs from -W to W and from -H to H, and p is the centre
    // of the piece, hence the half sizes below.
    const float W = bounds.x, H = bounds.y, w = size.x, h = size.y;
    // Clamp by hand: on a table narrower than the piece the low edge wins, never a crash.
    auto clamp = [](float v, float lo, float hi) { return v > hi ? (hi < lo ? lo : hi) : (v < lo ? lo : v); };
    // With W = 8, w = 2 and a left padding of 0.5, the lowest centre is 1 - 8 + 0.5 = -6.5, which
    // leaves the piece's left edge at -7.5.
    p.x = clamp(p.x, w / 2 - W + Table::PADDING_LEFT, W - w / 2 - Table::PADDING_RIGHT);
    p.y = clamp(p.y, h / 2 - H + Table::PADDING_BOTTOM, H - h / 2 - Table::PADDING_TOP);
    const engine::Vec2 at{p.x, p.y};
    if (hud) {
        // A corner moves the piece only up or down and keeps x. With H = 5 and h = 2 the centre
        // goes to 5 - 1.2 - 1 = 2.8, so the top edge ends 1.2 below the table's top.
        if (engine::Rect{W - 3, H - 2, 3, 2}.Contains(at)) p.y = H - BlockTable::TOP_RIGHT_AREA_SIZE - h / 2;
        if (engine::Rect{W - 2, -H, 2.2f, 2.2f}.Contains({p.x, p.y}))
            p.y = BlockTable::BOTTOM_RIGHT_AREA_SIZE - H + h / 2;
    }
    if (pauseButton && engine::Rect{-W, H - 2, 2, 2}.Contains({p.x, p.y}))
        p.y = H - BlockTable::TOP_LEFT_AREA_SIZE - h / 2;
    return p;
}

void BlockTable::Awake() {
    // Release times are game times of this run; a new level starts with none.
    BlockPiece::lastPutDown = 0;
    // Only saves reallocations; a level with more than 32 pieces still fits.
    Blocks.reserve(32);
    Hints.reserve(32);
}

engine::Routine BlockTable::Initialize() {
    CalculateBounds();
    const ui::Level* level = ui::Level::Instance();
    if (const ui::PictureLevel* picture = level ? level->Picture() : nullptr) {
        // A saved picture was read and checked when it was chosen.
        BuildBoard(picture->board, level->BoardName());
        co_return;
    }
    // Without a level in the scene the first board, index 0, is used.
    const int boardIndex = level ? level->BoardIndex() : 0;
    const std::string name = tessera::generation::BoardName(boardIndex);
    const std::string path = std::string(core::Constants::ResourceAddress::Boards) + name;
    auto request = engine::Resources::LoadTextAsync(path);
    co_await request;
    const std::optional<std::string>& text = request.Result();
    // Taken after the load has ended, so buildSeconds covers parsing and building but not the wait
    // for the text.
    const double started = WallSeconds();
    if (!text) {
        loadError = "the board template " + path + " (assets/boards/" + name + ".json) is missing";
        co_return;
    }
    const tessera::generation::BoardTemplateResult parsed = tessera::generation::ParseBoardTemplate(*text, name);
    if (!parsed.board) {
        loadError = "the board template " + path + " cannot be read: " + parsed.error;
        co_return;
    }
    BuildBoard(*parsed.board, name);
    buildSeconds = WallSeconds() - started;
}

void BlockTable::BuildBoard(const tessera::generation::BoardTemplate& read, const std::string& name) {
    auto* boardObject = engine::Templates::Instantiate(boardTemplate);
    // A template that is not registered and one without a BlockBoard both end in the message
    // below.
    auto* blockBoard = boardObject ? boardObject->GetComponent<BlockBoard>() : nullptr;
    if (!blockBoard) {
        loadError = "no board template is registered at " + boardTemplate;
        return;
    }
    blockBoard->Configure(read);
    blockBoard->Initialize(slotTemplate);
    if (auto* picture = boardObject->GetComponentInChildren<character::BoardPicture>()) picture->Build(read, name);
    // Set last, so board never points to a board that is still being filled.
    board = blockBoard;
}

// Cells of the hint that have no slot on the board are skipped.
void BlockTable::CoverSlotsWithHint(const BlockHint& hint) {
    if (!board) return;
    for (const engine::Vec2i cell : hint.GetGridPositions())
        if (Slot* slot = board->GetSlot(cell.x, cell.y)) slot->SetCoveredWithHint(true);
}

// Without a board the answer is false, not true for want of uncovered cells.
bool BlockTable::IsCoveredWithHints() const { return board && board->IsCoveredWithHints(); }

BlockBoard* BlockTable::GetBlockBoard() const { return dynamic_cast<BlockBoard*>(board); }

}  // namespace play
