#pragma once
// Plays the level by itself through the real touch path, as a child would:
// a press on a piece, taps to turn it first in the rotatable modes, a drag to
// the cells of its hidden hint, a release. Touches go to `sink` (a scripted
// finger the engine reads, the headless platform in tests, or the real mouse),
// so every layer from touches to the completion event takes part. Autoplay
// puts one in every game scene built while it lives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseComponent.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "harness/TouchSink.h"

namespace play {
class BlockGame;
class BlockPiece;
class PieceKeys;
}  // namespace play

namespace harness {

using play::BlockGame;
using play::BlockPiece;
using play::PieceKeys;

class DemoPlayer : public core::BaseComponent {
public:
    // The ways a child without a steady drag plays: taps only (with tap to
    // pick up on), or keys (and a controller's buttons, which arrive as the
    // same keys) sent to keySink.
    enum class Way { Drag, Taps, Keys };
    using KeySink = std::function<void(engine::Key key, bool down)>;

    static constexpr int DRAG_FRAMES = 16;  // longer than a tap
    // Presses in a row on a piece that took another piece instead: then it
    // cannot be moved, and trying again would only hang the run.
    static constexpr int MOVE_TRIES = 3;
    // Game time with presses that take no piece at all before the demo gives up.
    static constexpr float STALL_SECONDS = 60;
    // How far from a pressed point another piece must stay: a touch goes
    // through screen pixels and back, and must still land on the same piece.
    static constexpr float PRESS_ROOM = 0.08f;

    // Raised once, with the reason, when the demo gives up on the level.
    static inline engine::Event<std::string> OnGaveUp;

    BlockGame* game = nullptr;
    PieceKeys* keys = nullptr;  // the level's keys, whose focus the key player follows
    TouchSink sink;             // where its touches go, in screen pixels
    Way way = Way::Drag;
    KeySink keySink;            // where its keys go, with Way::Keys

    void OnUpdate() override;

    // Whether the piece lies on exactly the cells of its hint.
    bool IsAtHome(const BlockPiece& piece) const;
    // A point of the piece that no other piece covers, with PRESS_ROOM all
    // round, and no button over it; none when the piece has no such point.
    std::optional<engine::Vec2> PressPoint(const BlockPiece& piece) const;
    bool GaveUp() const { return gaveUp; }

private:
    enum class Step { Choose, TapUp, Drag, DragUp, Settle, LiftUp, TapTurnOrPlace, TapTurnUp, PlaceUp, KeyDown, KeyUp, KeyPlay };
    // The first play's tip: a finger on its close button, then up.
    void CloseTip();
    bool tipPressed = false;

    bool Busy() const;
    BlockPiece* NextPiece(engine::Vec2& pressWorld) const;
    bool OnlyPieceAt(const BlockPiece& piece, engine::Vec2 world) const;
    // The frame after a press: did it take the pressed piece, another, or none?
    void NoteAnswer();
    void GiveUp(const std::string& why);
    void Touch(engine::PointerPhase phase, engine::Vec2 world);
    // Where the pressed point must go: the shape's lowest-left cell onto its hint's.
    std::optional<engine::Vec2> Destination() const;
    void StepTaps();
    // Whether the game has a finger down (our press); gives up when none came for STALL_SECONDS.
    bool PressArrived();
    void StepKeys();
    void Key(engine::Key key);  // down now, up once the game has seen it down
    engine::Key keyDown = engine::Key::Count;

    Step step = Step::Choose;
    BlockPiece* piece = nullptr;
    engine::Vec2 from, to;
    int frame = 0;
    int misdirected = 0;
    std::vector<const BlockPiece*> heldBefore;  // pieces other fingers held when we pressed
    float lastAnswerAt = -1;
    bool gaveUp = false;
};

}  // namespace harness
