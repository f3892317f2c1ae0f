#include "harness/DemoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvents.h"
#include "play/Board.h"
#include "play/BlockGame.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/GameUI.h"
#include "play/PieceKeys.h"
#include "ui/Button.h"

namespace harness {

using namespace play;
namespace {

// The lowest row, then the leftmost: the same cell of a shape wherever it lies.
template <class T>
int LowestLeft(const T& cells, int count) {
    int best = 0;
    for (int i = 1; i < count; ++i) {
        const auto& a = cells[static_cast<size_t>(i)];
        const auto& b = cells[static_cast<size_t>(best)];
        if (a.y < b.y || (a.y == b.y && a.x < b.x)) best = i;
    }
    return best;
}

const BlockHint* HintOf(const BlockGame& game, const BlockPiece& piece) {
    const auto& hints = game.table->Hints;
    if (piece.solutionIndex < 0 || piece.solutionIndex >= static_cast<int>(hints.size())) return nullptr;
    return hints[static_cast<size_t>(piece.solutionIndex)];
}

}  // namespace

void DemoPlayer::Touch(engine::PointerPhase phase, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!sink || !camera) return;
    sink(phase, camera->WorldToScreenPoint({world.x, world.y, 0}).xy());
}

bool DemoPlayer::IsAtHome(const BlockPiece& p) const {
    const BlockHint* hint = HintOf(*game, p);
    if (!hint || p.Selected()) return false;
    const auto& slots = p.OccupiedSlots();
    const auto& cells = hint->GetGridPositions();
    if (slots.Count() != static_cast<int>(cells.size()) || slots.Count() == 0) return false;
    for (const Slot* slot : slots)
        if (!slot->Occupied() || std::find(cells.begin(), cells.end(), slot->gridPosition) == cells.end()) return false;
    return true;
}

void DemoPlayer::CloseTip() {
    const bool keys = way == Way::Keys && keySink;
    if (!keys && !sink) return;
    if (tipPressed) {
        if (keys)
            keySink(engine::Key::Press, false);
        else
            sink(engine::PointerPhase::Up, {});
        tipPressed = false;
        return;
    }
    auto* screen = dynamic_cast<GameUI*>(game->gameUI);
    ui::Button* close = screen ? screen->TipCloseOnScreen() : nullptr;
    if (!close) return;  // no tip: nothing to press, and Enter would press what else has the focus
    if (keys) {
        // Enter: the first press shows the focus on the tip's one button, the next presses it.
        keySink(engine::Key::Press, true);
        tipPressed = true;
        return;
    }
    sink(engine::PointerPhase::Down, close->Rect()->ComputeScreenQuad().Center());
    tipPressed = true;
}

bool DemoPlayer::Busy() const {
    for (const BlockPiece* p : game->table->Blocks)
        if (p->Selected() || p->Rotating()) return true;
    // A pick-up right after a release is ignored; wait it out.
    return engine::Time::Now() <= BlockPiece::lastPutDown + BlockPiece::pickUpRate + 0.02f;
}

bool DemoPlayer::OnlyPieceAt(const BlockPiece& p, engine::Vec2 world) const {
    std::array<engine::Collider2D*, engine::Physics2D::MAX_HITS> hits{};
    const int count = engine::Physics2D::OverlapPoint(world, hits);
    bool mine = false;
    for (int i = 0; i < count; ++i) {
        const auto* candidate = hits[static_cast<size_t>(i)]->GetGameObject()->GetComponent<BlockPiece>();
        if (candidate && candidate != &p) return false;
        mine = mine || candidate == &p;
    }
    return mine;
}

std::optional<engine::Vec2> DemoPlayer::PressPoint(const BlockPiece& p) const {
    // Cell centres first, then points towards each cell's corners: a piece
    // lying half under another may show only a part of a cell.
    static constexpr std::array<engine::Vec2, 5> IN_CELL = {
        engine::Vec2{0, 0}, engine::Vec2{-0.2f, -0.2f}, engine::Vec2{0.2f, -0.2f}, engine::Vec2{-0.2f, 0.2f},
        engine::Vec2{0.2f, 0.2f}};
    static constexpr float R = PRESS_ROOM;
    static constexpr std::array<engine::Vec2, 9> AROUND = {
        engine::Vec2{0, 0},  engine::Vec2{R, 0},  engine::Vec2{-R, 0}, engine::Vec2{0, R},  engine::Vec2{0, -R},
        engine::Vec2{R, R},  engine::Vec2{-R, R}, engine::Vec2{R, -R}, engine::Vec2{-R, -R}};
    const engine::Camera* camera = engine::Camera::Main();
    const PieceCells cells = p.Cells();
    for (const engine::Vec2 shift : IN_CELL)
        for (int i = 0; i < cells.count; ++i) {
            const engine::Vec2 at = cells.world[static_cast<size_t>(i)] + shift;
            // A point under a button of the in-game screen is not pressed: the button would take the touch.
            if (camera && engine::UI::IsPointerOverUI(camera->WorldToScreenPoint({at.x, at.y, 0}).xy())) continue;
            if (std::all_of(AROUND.begin(), AROUND.end(), [&](engine::Vec2 d) { return OnlyPieceAt(p, at + d); }))
                return at;
        }
    return std::nullopt;
}

void DemoPlayer::NoteAnswer() {
    if (piece->Selected()) {
        misdirected = 0;
        lastAnswerAt = engine::Time::Now();
        return;
    }
    // Only a piece our press took counts: other fingers may hold pieces too.
    const auto& blocks = game->table->Blocks;
    const bool other = std::any_of(blocks.begin(), blocks.end(), [this](const BlockPiece* p) {
        return p->Selected() && std::find(heldBefore.begin(), heldBefore.end(), p) == heldBefore.end();
    });
    if (other && ++misdirected >= MOVE_TRIES)
        GiveUp("presses on piece " + std::to_string(piece->Id()) + " took another piece " +
               std::to_string(MOVE_TRIES) + " times in a row");
}

void DemoPlayer::GiveUp(const std::string& why) {
    gaveUp = true;
    OnGaveUp.Invoke(why);
}

BlockPiece* DemoPlayer::NextPiece(engine::Vec2& pressWorld) const {
    // Pieces lying on the wrong cells first: they may be in another's way.
    BlockPiece* fallback = nullptr;
    for (int pass = 0; pass < 2; ++pass)
        for (BlockPiece* p : game->table->Blocks) {
            if (IsAtHome(*p) || (pass == 0) != (p->OccupiedSlots().Count() > 0)) continue;
            if (const std::optional<engine::Vec2> at = PressPoint(*p)) {
                pressWorld = *at;
                return p;
            }
            if (!fallback) {
                fallback = p;
                pressWorld = p->Cells().world[0];
            }
        }
    return fallback;
}

std::optional<engine::Vec2> DemoPlayer::Destination() const {
    const BlockHint* hint = HintOf(*game, *piece);
    if (!hint) return std::nullopt;
    const PieceCells cells = piece->Cells();
    const auto& target = hint->GetGridPositions();
    const int mine = LowestLeft(cells.points, cells.count);
    const int theirs = LowestLeft(target, static_cast<int>(target.size()));
    const Slot* slot = game->table->GetBoard()->GetSlot(target[static_cast<size_t>(theirs)].x,
                                                        target[static_cast<size_t>(theirs)].y);
    if (!slot) return std::nullopt;
    return from + (slot->Position() - cells.world[static_cast<size_t>(mine)]);
}

bool DemoPlayer::PressArrived() {
    if (engine::Input::TouchCount() > 0) return true;
    if (engine::Time::Now() > lastAnswerAt + STALL_SECONDS)
        GiveUp("a tap on piece " + std::to_string(piece->Id()) + " never reached the game");
    return false;
}

// Taps only: one lifts the piece, taps where it lies turn it, one where it
// belongs puts it down. A tap is let go once the game has its press, and the
// next is chosen once the game has its release: through an X server a
// press may take frames to arrive.
void DemoPlayer::StepTaps() {
    const BlockHint* hint = HintOf(*game, *piece);
    switch (step) {
        case Step::LiftUp:
            if (!PressArrived()) return;
            NoteAnswer();
            sink(engine::PointerPhase::Up, {});
            step = piece->Selected() ? Step::TapTurnOrPlace : Step::Settle;
            return;
        case Step::TapTurnOrPlace: {
            if (piece->Rotating() || engine::Input::TouchCount() > 0) return;
            if (!piece->Selected() || !hint) {
                step = Step::Settle;
                return;
            }
            if (piece->Rotatable() && piece->ClampedAngleIndex() != hint->angleIndex) {
                Touch(engine::PointerPhase::Down, from);
                step = Step::TapTurnUp;
                return;
            }
            const std::optional<engine::Vec2> destination = Destination();
            if (!destination) return;
            to = *destination;
            Touch(engine::PointerPhase::Down, to);
            step = Step::PlaceUp;
            return;
        }
        case Step::TapTurnUp:
            if (!PressArrived()) return;
            sink(engine::PointerPhase::Up, {});
            step = Step::TapTurnOrPlace;
            return;
        default:
            if (!PressArrived()) return;
            sink(engine::PointerPhase::Up, {});
            step = Step::Settle;
            return;
    }
}

void DemoPlayer::Key(engine::Key key) {
    keySink(key, true);
    keyDown = key;
    step = Step::KeyDown;
}

// Keys only: Tab until the focus is on the piece, Enter, R until it is turned
// right, the arrows a cell at a time, Enter. Each key is let go once the game
// has seen it go down, and the next is chosen once it has seen it come up:
// through an X server a key may take frames to arrive, and one chosen before
// would answer a state the last key is still to change.
void DemoPlayer::StepKeys() {
    if (!keySink || !keys) return;
    if (engine::Time::Now() > lastAnswerAt + STALL_SECONDS) {
        GiveUp("the keys did not move piece " + std::to_string(piece->Id()) + " home");
        return;
    }
    if (step == Step::KeyDown) {
        if (!engine::Input::KeyPressed(keyDown) && !engine::Input::KeyHeld(keyDown)) return;
        keySink(keyDown, false);
        step = Step::KeyUp;
        return;
    }
    if (step == Step::KeyUp) {
        if (engine::Input::KeyHeld(keyDown)) return;
        step = Step::KeyPlay;
        return;
    }
    const BlockHint* hint = HintOf(*game, *piece);
    if (!hint) return;
    if (keys->Lifted() != piece) {
        if (piece->Selected() || piece->Rotating()) return;  // settling after the put-down
        if (IsAtHome(*piece)) {
            step = Step::Settle;
            return;
        }
        Key(keys->Focused() == piece ? engine::Key::Press : engine::Key::Next);
        return;
    }
    if (piece->Rotating()) return;
    if (piece->Rotatable() && piece->ClampedAngleIndex() != hint->angleIndex) return Key(engine::Key::Turn);
    from = piece->GetTransform().Position().xy();
    const std::optional<engine::Vec2> destination = Destination();
    if (!destination) return;
    const engine::Vec2 cells = (*destination - from) / PieceKeys::CELL;
    const float x = std::round(cells.x), y = std::round(cells.y);
    if (x != 0) return Key(x > 0 ? engine::Key::Right : engine::Key::Left);
    if (y != 0) return Key(y > 0 ? engine::Key::Up : engine::Key::Down);
    Key(engine::Key::Press);
}

void DemoPlayer::OnUpdate() {
    if (!game || !game->table) return;
    const core::GameState state = game->GetGameState();
    if (state == core::GameState::Preparing) CloseTip();
    if (gaveUp || (state != core::GameState::Running && state != core::GameState::Paused)) return;
    switch (step) {
        case Step::Choose: {
            if (Busy()) return;
            piece = NextPiece(from);
            if (!piece) return;
            const BlockHint* hint = HintOf(*game, *piece);
            if (!hint) return;
            if (lastAnswerAt < 0) lastAnswerAt = engine::Time::Now();
            if (engine::Time::Now() > lastAnswerAt + STALL_SECONDS) {
                GiveUp("no press has taken a piece for " + std::to_string(static_cast<int>(STALL_SECONDS)) +
                       " seconds (piece " + std::to_string(piece->Id()) + " was next)");
                return;
            }
            heldBefore.clear();
            for (const BlockPiece* p : game->table->Blocks)
                if (p->Selected()) heldBefore.push_back(p);
            if (way == Way::Keys) {
                lastAnswerAt = engine::Time::Now();
                step = Step::KeyPlay;
                return;
            }
            Touch(engine::PointerPhase::Down, from);
            if (way == Way::Taps) {
                step = Step::LiftUp;
                return;
            }
            if (piece->Rotatable() && piece->ClampedAngleIndex() != hint->angleIndex) {
                step = Step::TapUp;
                return;
            }
            const std::optional<engine::Vec2> destination = Destination();
            if (!destination) return;
            to = *destination;
            frame = 0;
            step = Step::Drag;
            return;
        }
        case Step::LiftUp:
        case Step::TapTurnOrPlace:
        case Step::TapTurnUp:
        case Step::PlaceUp:
            StepTaps();
            return;
        case Step::KeyDown:
        case Step::KeyUp:
        case Step::KeyPlay:
            StepKeys();
            return;
        case Step::TapUp:
            NoteAnswer();
            sink(engine::PointerPhase::Up, {});
            step = Step::Settle;
            return;
        case Step::Drag: {
            if (frame == 0) NoteAnswer();
            ++frame;
            const float t = static_cast<float>(frame) / DRAG_FRAMES;
            Touch(engine::PointerPhase::Move, from + (to - from) * t);
            if (frame >= DRAG_FRAMES) step = Step::DragUp;
            return;
        }
        case Step::DragUp:
            sink(engine::PointerPhase::Up, {});
            step = Step::Settle;
            return;
        case Step::Settle:
            // The release reaches the pieces next frame; then they may be busy.
            step = Step::Choose;
            return;
    }
}

}  // namespace harness
