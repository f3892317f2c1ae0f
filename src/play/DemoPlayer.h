#pragma once
// Plays the level by itself through the real touch path, as a child would:
// a press on a piece, taps to turn it first in the rotatable modes, a drag to
// the cells of its hidden hint, a release. Touches go to `sink`, which feeds
// them to the platform (the demo platform in the program, the headless one in
// tests), so every layer from touches to the completion event takes part.
#include <functional>

#include "core/BaseComponent.h"
#include "engine/Math.h"
#include "engine/Platform.h"

namespace play {

class BlockGame;
class BlockPiece;

class DemoPlayer : public core::BaseComponent {
public:
    using TouchSink = std::function<void(engine::PointerPhase phase, engine::Vec2 screen)>;
    // Set before the scene is built to have the scene play itself.
    static inline TouchSink sink;

    static constexpr int DRAG_FRAMES = 16;  // longer than a tap

    BlockGame* game = nullptr;

    void OnUpdate() override;

    // Whether the piece lies on exactly the cells of its hint.
    bool IsAtHome(const BlockPiece& piece) const;

private:
    enum class Step { Choose, TapUp, Drag, DragUp, Settle };
    // The first play's tip: a finger on its close button, then up.
    void CloseTip();
    bool tipPressed = false;

    bool Busy() const;
    BlockPiece* NextPiece(engine::Vec2& pressWorld) const;
    bool IsTopmostAt(const BlockPiece& piece, engine::Vec2 world) const;
    void Touch(engine::PointerPhase phase, engine::Vec2 world);

    Step step = Step::Choose;
    BlockPiece* piece = nullptr;
    engine::Vec2 from, to;
    int frame = 0;
};

}  // namespace play
