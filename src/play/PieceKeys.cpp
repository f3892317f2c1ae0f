#include "play/PieceKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "play/Board.h"
#include "play/BlockGame.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/InputController.h"
#include "play/Slot.h"
#include "ui/KeyFocus.h"

namespace play {
namespace {

using engine::Input::KeyPressed;
using engine::Key;

// A thick orange frame with a white edge: seen on any picture and any table.
std::string MarkerSvg(engine::Vec2 size) {
    const float w = size.x * core::Constants::PIXELS_PER_UNIT, h = size.y * core::Constants::PIXELS_PER_UNIT;
    char svg[512];
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%.0f' height='%.0f'>"
                  "<rect x='5' y='5' width='%.0f' height='%.0f' rx='14' fill='none' stroke='#ffffff' stroke-width='10'/>"
                  "<rect x='5' y='5' width='%.0f' height='%.0f' rx='14' fill='none' stroke='#ff8a00' stroke-width='6' "
                  "stroke-dasharray='18 8'/></svg>",
                  w, h, w - 10, h - 10, w - 10, h - 10);
    return svg;
}

// A cell of the board, whose centre shows where all the others lie.
const Slot* AnyCell(const Board* board) {
    if (!board) return nullptr;
    for (const Slot* slot : board->Slots())
        if (slot) return slot;  // null: a hole in the picture
    return nullptr;
}

}  // namespace

void PieceKeys::OnEnable() {
    BlockGame::OnPaused.Subscribe([this] { PutDown(); }, this);
    BlockGame::OnGameFailed.Subscribe([this] { PutDown(); }, this);
}

void PieceKeys::OnDisable() {
    ui::KeyFocus::keysTakenElsewhere = ui::KeyFocus::sharesWithPieces = false;
    ui::KeyFocus::handedToScreen = ui::KeyFocus::handedBack = false;
    BlockGame::OnPaused.Unsubscribe(this);
    BlockGame::OnGameFailed.Unsubscribe(this);
}

bool PieceKeys::Playing() const {
    return game && game->table && game->GetGameState() == core::GameState::Running && !game->table->Blocks.empty();
}

void PieceKeys::OnUpdate() {
    if (lifted && engine::Input::ControllerGone()) PutBack();
    // While the level runs the keys are the pieces' (and the screen's buttons', after
    // the last piece); around it (pause, results) the screen's.
    if (ui::KeyFocus::handedBack) {
        ui::KeyFocus::handedBack = false;
        screenHasKeys = false;
        focused = Playing() ? game->table->Blocks.front() : nullptr;
        ShowMarker();
        return;
    }
    if (!Playing()) screenHasKeys = false;
    ui::KeyFocus::sharesWithPieces = Playing();
    ui::KeyFocus::keysTakenElsewhere = Playing() && !screenHasKeys;
    if (screenHasKeys) {
        if (marker) marker->GetGameObject()->SetActive(false);
        return;
    }
    if (!Playing()) {
        if (marker) marker->GetGameObject()->SetActive(false);
        return;
    }
    // A finger took over the piece: the keys let it go.
    if (lifted && (!lifted->Selected() || (game->inputController && game->inputController->Held() == lifted)))
        lifted = nullptr;
    // A turn about the middle can leave the cells between the board's: onto them again.
    if (lifted && turning && !lifted->Rotating()) MoveLifted({0, 0});
    turning = lifted && lifted->Rotating();
    const bool anyKey = engine::Input::AnyKeyPressed();
    if (!focused && !anyKey) return;  // the focus shows once a key is used
    if (!focused) {
        focused = game->table->Blocks.front();  // the first key only shows where the focus is
        ShowMarker();
        return;
    }
    engine::Vec2 arrow;
    if (lifted) {
        if (KeyPressed(Key::Press)) PutDown();
        else if (KeyPressed(Key::Turn)) lifted->TurnInHand();
        else if (engine::Input::ArrowPressed(arrow)) MoveLifted(arrow);
        else if (KeyPressed(Key::Next)) StepOverBoard();
    } else {
        if (KeyPressed(Key::Press)) Lift();
        else if (KeyPressed(Key::Next)) FocusNext(1);
        else if (KeyPressed(Key::Previous)) FocusNext(-1);
        else if (engine::Input::ArrowPressed(arrow)) FocusToward(arrow);
    }
    ShowMarker();
}

void PieceKeys::FocusNext(int step) {
    const auto& pieces = game->table->Blocks;
    const auto at = std::find(pieces.begin(), pieces.end(), focused);
    const int n = static_cast<int>(pieces.size());
    const int i = at == pieces.end() ? 0 : static_cast<int>(at - pieces.begin());
    if (i + step >= n || i + step < 0) {
        // Past the last piece: the screen's buttons (the pause button, the hint).
        screenHasKeys = true;
        ui::KeyFocus::keysTakenElsewhere = false;
        ui::KeyFocus::handedToScreen = true;
        return;
    }
    focused = pieces[static_cast<size_t>(((i + step) % n + n) % n)];
}

// The nearest piece whose centre lies that way, favouring the straight line.
void PieceKeys::FocusToward(engine::Vec2 direction) {
    const engine::Vec2 from = focused->GetTransform().Position().xy();
    BlockPiece* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (BlockPiece* p : game->table->Blocks) {
        const float score = engine::Input::TowardScore(p->GetTransform().Position().xy() - from, direction);
        if (p == focused || score < 0) continue;
        if (score < bestScore) {
            bestScore = score;
            best = p;
        }
    }
    if (best) focused = best;
}

void PieceKeys::Lift() {
    if (!focused || focused->Selected()) return;
    if (game->inputController && game->inputController->Held()) return;  // a finger holds one already
    liftedFrom = focused->GetTransform().Position();
    focused->OnSelect(-1, liftedFrom);
    if (focused->Selected()) lifted = focused;
    if (game->inputController) game->inputController->LastActivTime = engine::Time::Now();
}

void PieceKeys::PutDown() {
    if (!lifted) return;
    BlockPiece* piece = lifted;
    lifted = nullptr;
    piece->OnDeselect(false);
}

void PieceKeys::PutBack() {
    if (!lifted) return;
    lifted->MoveInHand(liftedFrom);
    PutDown();
}

engine::Vec2 PieceKeys::OntoCells(engine::Vec2 point) const {
    const Slot* cell = AnyCell(game->table->GetBoard());
    if (!cell) return point;
    const engine::Vec2 off = (point - cell->Position()) / CELL;
    return cell->Position() + engine::Vec2{std::round(off.x), std::round(off.y)} * CELL;
}

void PieceKeys::MoveLifted(engine::Vec2 cells) {
    const engine::Vec3 at = lifted->GetTransform().Position();
    engine::Vec2 to{at.x + cells.x * CELL, at.y + cells.y * CELL};
    // A piece lifted from the table lies anywhere, often between the board's
    // rows: moved a whole cell it would stay between them, and a put-down
    // half a cell from two rows lands on either. So each move ends with its
    // cells on the board's cells, where Enter puts it.
    const PieceCells mine = lifted->Cells();
    if (mine.count > 0 && !lifted->Rotating()) {
        const engine::Vec2 first = mine.world[0] + (to - at.xy());
        to += OntoCells(first) - first;
    }
    // It may go anywhere on the table, never off it.
    lifted->MoveInHand(lifted->GetClampedPosition({to.x, to.y, 0}));
}

// Tab with a piece lifted: one cell on over the board in reading order; past
// the last cell back to the first, turned a quarter where the mode allows.
// The piece goes by its cell nearest its middle, from board cell to board
// cell, so all its cells lie on the board's (a piece two cells wide has no
// cell at its middle).
void PieceKeys::StepOverBoard() {
    const Board* board = game->table->GetBoard();
    const PieceCells cells = lifted->Cells();
    if (!board || board->Slots().empty() || cells.count == 0) return;
    engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Slot* slot : board->Slots()) {
        if (!slot) continue;  // a hole in the picture
        const engine::Vec2 p = slot->Position();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const engine::Vec2 middle = lifted->GetTransform().Position().xy();
    engine::Vec2 at = cells.world[0];
    for (int i = 1; i < cells.count; ++i)
        if ((cells.world[static_cast<size_t>(i)] - middle).SqrMagnitude() < (at - middle).SqrMagnitude())
            at = cells.world[static_cast<size_t>(i)];
    const engine::Vec2 toMiddle = middle - at;
    const bool onBoard = at.x >= low.x - CELL * 0.5f && at.x <= high.x + CELL * 0.5f && at.y >= low.y - CELL * 0.5f &&
                         at.y <= high.y + CELL * 0.5f;
    engine::Vec2 next{at.x + CELL, at.y};
    if (!onBoard) {
        next = {low.x, high.y};
    } else if (next.x > high.x + CELL * 0.5f) {
        next = {low.x, at.y - CELL};
        if (next.y < low.y - CELL * 0.5f) {
            next = {low.x, high.y};
            lifted->TurnInHand();
        }
    }
    next = OntoCells(next) + toMiddle;
    lifted->MoveInHand({next.x, next.y, 0});
}

void PieceKeys::ShowMarker() {
    if (!marker) {
        engine::GameObject* object = engine::GameObject::Create("KeyFocus", GetGameObject());
        marker = object->AddComponent<engine::SpriteRenderer>();
        marker->sortingLayer = engine::SortingLayer::Foreground;
        marker->sortingOrder = core::Constants::MAX_SORTING_ORDER;
    }
    BlockPiece* shown = lifted ? lifted : focused;
    marker->GetGameObject()->SetActive(shown != nullptr);
    if (!shown) return;
    const engine::Vec2 size = shown->Size() + engine::Vec2{0.3f, 0.3f};
    if (!(size == markerSize)) {
        markerSize = size;
        marker->size = size;
        marker->image.svgText = MarkerSvg(size);
    }
    marker->GetTransform().SetPosition(shown->GetTransform().Position());
}

}  // namespace play
