#pragma once
// Keys and controllers on every screen: a clearly drawn frame marks the
// control in focus; Tab (and Shift+Tab) walk every control a finger could
// press right now, in reading order, the arrows go to the nearest one that
// way, and Enter or Space (A) press it as a finger would: held down as long
// as the key is, so a grown-ups' button wants the key held too. Controls
// under a dialog cannot be reached, as a finger cannot reach them. Escape
// stays the back key. In play the pieces have the keys (play::PieceKeys).
#include <vector>

#include "core/BaseComponent.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ui {

class KeyFocus : public core::BaseComponent {
public:
    // Whether something else has the keys this frame (the pieces of a level in play).
    static inline bool keysTakenElsewhere = false;
    // Handing the keys over, in play: the pieces give them to the screen's
    // buttons (handedToScreen) past their last piece, and take them back
    // (handedBack) when Tab walks past the screen's last control.
    static inline bool sharesWithPieces = false;
    static inline bool handedToScreen = false;
    static inline bool handedBack = false;
    // The id of the pretend finger a key presses with.
    static constexpr int64_t KEY_FINGER = int64_t(1) << 40;

    void OnUpdate() override;
    void OnDisable() override;

    engine::GameObject* Focused() const { return focused.Get(); }
    // Every control a finger could press now, in reading order.
    std::vector<engine::GameObject*> Reachable() const;

private:
    void Move(int step);
    void MoveToward(engine::Vec2 direction);
    void Show();
    void Release();

    engine::Handle<engine::GameObject> focused;
    engine::Handle<engine::GameObject> marker;
    engine::Vec2 lastCenter;
    bool pressing = false;
};

}  // namespace ui
