/*
 * Turns keys into a focus on one control and into pointer events at its centre. OnUpdate first
 * settles who has the keys, then checks that the focused control can still be pressed, and last
 * starts or ends a press or moves the focus. Show draws the frame and notes the centre in
 * lastCenter, which Release and the search for a replacement read when the control itself may be
 * gone. The pressing flag pairs an injected Down with its Up.
 */
#include "ui/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvents.h"
#include "ui/UiKit.h"

namespace ui {
namespace {

using engine::Input::KeyPressed;
using engine::Key;

// Pixels: controls whose centres are this close in height are on one row.
constexpr float ROW = 24;

engine::Vec2 CenterOf(const engine::GameObject* object) { return object->Rect()->ComputeScreenQuad().Center(); }

// Having a pointer-down handler is what makes an object a control here, whatever its class.
bool TakesPresses(const engine::GameObject* object) {
    return object->GetComponent<engine::IPointerDownHandler>() != nullptr;
}

// The control a finger at this object's middle would press, if it is this one.
bool ReachableAt(engine::GameObject* object, std::vector<engine::Graphic*>& hits) {
    // The front hit alone decides. It is often a label or picture inside the button, so the climb
    // goes up to the nearest ancestor that takes presses. If that is another object, this one is
    // covered at its middle and counts as out of reach.
    engine::UI::Raycast(CenterOf(object), hits);
    if (hits.empty()) return false;
    for (engine::GameObject* g = hits.front()->GetGameObject(); g; g = g->Parent())
        if (TakesPresses(g)) return g == object;
    return false;
}

// Depth first, a parent before its children. An inactive or destroyed object ends the walk there,
// so its whole subtree is left out.
void Collect(engine::GameObject* object, std::vector<engine::GameObject*>& out) {
    if (!object->ActiveInHierarchy() || object->IsDestroyed()) return;
    if (object->Rect() && TakesPresses(object)) out.push_back(object);
    for (int i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i), out);
}

}  // namespace

std::vector<engine::GameObject*> KeyFocus::Reachable() const {
    std::vector<engine::GameObject*> all;
    for (const engine::Canvas* canvas : engine::Canvas::All())
        if (canvas->IsActiveAndEnabled()) Collect(canvas->GetGameObject(), all);
    std::vector<engine::Graphic*> hits;
    std::vector<engine::GameObject*> reachable;
    for (engine::GameObject* object : all)
        if (object != marker.Get() && ReachableAt(object, hits)) reachable.push_back(object);
    // Reading order: rows from the top, left to right in a row.
    std::stable_sort(reachable.begin(), reachable.end(), [](engine::GameObject* a, engine::GameObject* b) {
        const engine::Vec2 pa = CenterOf(a), pb = CenterOf(b);
        if (std::abs(pa.y - pb.y) > ROW) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return reachable;
}

void KeyFocus::OnUpdate() {
    // The focus itself is kept, so it is taken up again once the keys come back. Only a held press
    // is ended and the frame hidden.
    if (keysTakenElsewhere) {
        Release();
        if (marker) marker->SetActive(false);
        return;
    }
    engine::GameObject* now = focused.Get();
    if (handedToScreen) {
        // The pieces' Tab went past their last: the first control here, at once.
        handedToScreen = false;
        // No key is looked at in this frame, so the Tab that handed the keys over cannot also move
        // the focus on to the second control.
        const auto reachable = Reachable();
        if (!reachable.empty()) {
            focused = reachable.front();
            Show();
        }
        return;
    }
    // A release counts too: if the focused control vanished while the key was down, the release
    // must get past the next check to end the press.
    const bool anyKey = engine::Input::AnyKeyPressed() || engine::Input::KeyReleased(Key::Press);
    if (!now && !anyKey) return;  // the focus shows once a key is used
    // The control in focus went away (its dialog closed, its screen changed): the nearest one takes over.
    std::vector<engine::Graphic*> hits;
    // Release comes before the new choice, so the Up goes to the place of the old control and not
    // to the one that takes over.
    if (now && (now->IsDestroyed() || !now->ActiveInHierarchy() || !ReachableAt(now, hits))) {
        Release();
        focused.Reset();
        now = nullptr;
        const auto reachable = Reachable();
        // Distances are measured from lastCenter and left squared, since only their order matters.
        // At equal distance the earlier control in reading order stays.
        float best = std::numeric_limits<float>::max();
        for (engine::GameObject* candidate : reachable)
            if (const float d = (CenterOf(candidate) - lastCenter).SqrMagnitude(); d < best) {
                best = d;
                focused = candidate;
            }
        now = focused.Get();
    }
    // Nothing was in focus, or nothing could take over. Enter or an arrow goes on below and acts
    // on this first control at once; only Tab stops at showing it.
    if (!now) {
        const auto reachable = Reachable();
        if (reachable.empty()) return;
        focused = reachable.front();
        now = focused.Get();
        if (KeyPressed(Key::Next) || KeyPressed(Key::Previous)) {  // the first key only shows where it is
            Show();
            return;
        }
    }
    // The flag keeps a second Down from being sent before the Up. While it is set, Tab and the
    // arrows are ignored, so the keys cannot move the focus off a control that is held.
    if (KeyPressed(Key::Press) && !pressing) {
        pressing = true;
        engine::Input::InjectPointer(engine::PointerPhase::Down, KEY_FINGER, CenterOf(now));
    } else if (engine::Input::KeyReleased(Key::Press)) {
        Release();
    } else if (engine::Vec2 arrow; !pressing) {
        if (KeyPressed(Key::Next)) Move(1);
        else if (KeyPressed(Key::Previous)) Move(-1);
        else if (engine::Input::ArrowPressed(arrow)) MoveToward(arrow);
    }
    // Run even when no key was used, so the frame and lastCenter follow a control that moves.
    // After Move has handed the keys back the focus is empty, and this does nothing.
    Show();
}

void KeyFocus::OnDisable() { Release(); }

// Does nothing unless a press is open, so callers need not check first.
void KeyFocus::Release() {
    if (!pressing) return;
    pressing = false;
    engine::Input::InjectPointer(engine::PointerPhase::Up, KEY_FINGER, lastCenter);
}

void KeyFocus::Move(int step) {
    const auto reachable = Reachable();
    if (reachable.empty()) return;
    const auto at = std::find(reachable.begin(), reachable.end(), focused.Get());
    const int n = static_cast<int>(reachable.size());
    // A focus missing from the list starts just outside it: forward from -1 lands on 0, backward
    // from 0 lands on the last.
    const int i = at == reachable.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - reachable.begin());
    if (sharesWithPieces && (i + step >= n || i + step < 0)) {
        // Past the screen's controls: back to the pieces.
        handedBack = true;
        focused.Reset();
        if (marker) marker->SetActive(false);
        return;
    }
    // In C++ the remainder of a negative number is negative, so n is added before the second one.
    // With n = 5, i = 0 and step -1: -1 % 5 is -1, plus 5 is 4, the last control.
    focused = reachable[static_cast<size_t>(((i + step) % n + n) % n)];
}

// Needs a focused control, which OnUpdate makes sure of. A negative score rules a candidate out
// and the lowest of the others wins; with none left the focus stays.
void KeyFocus::MoveToward(engine::Vec2 direction) {
    const engine::Vec2 from = CenterOf(focused.Get());
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::GameObject* candidate : Reachable()) {
        const float score = engine::Input::TowardScore(CenterOf(candidate) - from, direction);
        if (candidate == focused.Get() || score < 0) continue;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) focused = best;
}

// A thick orange and white frame just outside the control, drawn over it.
void KeyFocus::Show() {
    engine::GameObject* target = focused.Get();
    if (!target) return;
    lastCenter = CenterOf(target);
    engine::GameObject* frame = marker.Get();
    // The frame is a child of its control and so moves with it. A new focus therefore needs a new
    // frame.
    if (!frame || frame->Parent() != target) {
        if (frame) engine::Destroy(frame);
        // 9 units more on each side: a control of 100 by 60 gets a frame of 118 by 78, with a
        // corner radius of 78 * 0.3 = 23.4.
        const engine::Vec2 size = target->Rect()->Size() + engine::Vec2{18, 18};
        engine::Image* image = UiKit::AddIcon("KeyFocus", target, {}, size, "");
        // The frame reaches past the control, so it must let fingers through to whatever lies
        // beside it.
        image->raycastTarget = false;
        image->sprite.svgText =
            UiKit::RoundedRectSvg(size, std::min(size.x, size.y) * 0.3f, {1, 1, 1, 0}, {1.0f, 0.54f, 0.0f, 1}, 7);
        marker = image->GetGameObject();
        frame = marker.Get();
    }
    frame->SetActive(true);
    frame->SetAsLastSibling();
}

}  // namespace ui
