/*
 * Gathers a frame's input from the platform, the added sources and the game's own injected
 * pointers, and turns it into finger, key, text and back-key state. HandleEvents does the
 * gathering and sends pointer events on to the UI; PublishTouches then copies the finger table
 * into the list that the touch queries return. The functions in Input mostly read this state,
 * which stays as it is until the next HandleEvents clears the one-frame flags. Events put off to a
 * later frame wait in deferredEvents and come first there.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineState.h"

namespace engine {

namespace {
// Skips fingers that ended this frame, so a platform id that lifts and lands again at once gets a
// fresh entry instead of reviving the old one.
FingerState* FindFinger(EngineState& s, int64_t platformId) {
    for (auto& f : s.fingers)
        if (f.platformId == platformId && !f.endedThisFrame) return &f;
    return nullptr;
}

// Takes the smallest number not in the table: with 0 and 2 in use it gives 1. Fingers that ended
// this frame still count as used.
int FreeFingerId(const EngineState& s) {
    for (int id = 0;; ++id) {
        bool used = false;
        for (auto& f : s.fingers) used |= f.fingerId == id;
        if (!used) return id;
    }
}
}  // namespace

void EngineState::HandleEvents() {
    events.clear();
    // The swap also leaves deferredEvents empty, so the loop below can fill it for the next frame
    // while it walks events.
    events.swap(deferredEvents);  // last frame's early releases come first
    platform->PollEvents(events);
    // Goes by index so that a Poll which adds a source, and so grows the vector, does not break
    // the loop.
    for (size_t i = 0; i < inputSources.size(); ++i) inputSources[i]->Poll(events);
    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
    backPressed = false;
    backUsed = false;
    typedText.clear();
    editKeys[0] = editKeys[1] = 0;
    hovered = controllerGone = false;
    const double now = platform->Now();
    for (KeyState& k : keys) k.pressed = k.released = false;
    // Ended fingers were kept until now so that PublishTouches could report their last phase.
    std::erase_if(fingers, [](const FingerState& f) { return f.endedThisFrame; });
    for (auto& f : fingers) {
        // Saved before any move of this frame is applied, so the published delta covers all moves
        // of the frame together.
        f.lastFramePosition = f.position;
        f.phase = TouchPhase::Stationary;
    }

    // Fingers whose events wait for the next frame (a release right after the press).
    int64_t held[8];
    int heldCount = 0;
    auto isHeld = [&](int64_t id) { return std::find(held, held + heldCount, id) != held + heldCount; };

    for (const PlatformEvent& e : events) {
        switch (e.kind) {
            case PlatformEvent::Kind::Quit: quit = quit || closeAllowed; continue;
            case PlatformEvent::Kind::Suspend: suspended = true; continue;
            case PlatformEvent::Kind::Resume: suspended = false; continue;
            case PlatformEvent::Kind::Back: backPressed = true; continue;
            case PlatformEvent::Kind::Resize: continue;
            case PlatformEvent::Kind::Text: typedText += e.text; continue;
            case PlatformEvent::Kind::EditKey: ++editKeys[static_cast<int>(e.editKey)]; continue;
            case PlatformEvent::Kind::Key: {
                KeyState& k = keys[static_cast<size_t>(e.key)];
                // A Down for a key already down changes nothing, so only the repeat at the end of
                // this function presses it again. Down and Up in one frame leave both pressed and
                // released set.
                if (e.phase == PointerPhase::Down && !k.down) {
                    k.down = k.pressed = true;
                    k.nextRepeat = now + Input::KEY_REPEAT_DELAY;
                } else if (e.phase != PointerPhase::Down && k.down) {
                    k.down = false;
                    k.released = true;
                }
                continue;
            }
            case PlatformEvent::Kind::Hover:
                hovered = true;
                hoverPosition = e.position;
                continue;
            case PlatformEvent::Kind::ControllerGone: controllerGone = true; continue;
            case PlatformEvent::Kind::CancelTouches:
                // Each finger still down gets its own Cancel, built from this event and sent to
                // the UI. It is not put off even for a finger that landed this frame.
                for (FingerState& f : fingers) {
                    if (f.endedThisFrame) continue;
                    PlatformEvent cancel = e;
                    cancel.kind = PlatformEvent::Kind::Pointer;
                    cancel.phase = PointerPhase::Cancel;
                    cancel.fingerId = f.platformId;
                    cancel.position = f.position;
                    DispatchUiPointer(cancel);
                    f.phase = TouchPhase::Canceled;
                    f.endedThisFrame = true;
                }
                continue;
            case PlatformEvent::Kind::Pointer: break;
        }
        // Once a finger's release waits, its later events must wait too, or they would overtake
        // it. Down, Up, Down in one frame gives Began now, then the Up and the second Down next
        // frame.
        if (isHeld(e.fingerId)) {
            deferredEvents.push_back(e);
            continue;
        }
        FingerState* f = FindFinger(*this, e.fingerId);
        switch (e.phase) {
            case PointerPhase::Down:
                if (!f) {
                    fingers.push_back({});
                    f = &fingers.back();
                    f->platformId = e.fingerId;
                    f->fingerId = FreeFingerId(*this);
                    f->position = f->lastFramePosition = f->pressPosition = f->lastEventPosition = e.position;
                    f->phase = TouchPhase::Began;
                    f->beganFrame = frame;
                    DispatchUiPointer(e);
                    continue;
                }
                // A second press of a finger still down: its release was lost
                // (let go outside the window). It lands anew where it pressed.
                f->position = f->pressPosition = f->lastEventPosition = e.position;
                f->farthest = {};
                f->phase = TouchPhase::Began;
                f->beganFrame = frame;
                DispatchUiPointer(e);
                continue;
            case PointerPhase::Move:
                if (!f) continue;
                f->position = e.position;
                // Keeps the largest stray, not the latest: a finger that goes 5 pixels right and
                // comes back to 2 still has (5, 0).
                if ((e.position - f->pressPosition).SqrMagnitude() > f->farthest.SqrMagnitude())
                    f->farthest = e.position - f->pressPosition;
                // Began outranks Moved, so a press and a move in one frame are still reported as a
                // landing.
                if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
                DispatchUiPointer(e);
                continue;
            case PointerPhase::Up:
            case PointerPhase::Cancel:
                if (!f) continue;
                // Down and Up both in frame 10 show as Began in frame 10 and are released in frame
                // 11.
                if (f->beganFrame == frame) {
                    // Let the game see the press for a frame before the release.
                    if (heldCount < 8) held[heldCount++] = e.fingerId;
                    deferredEvents.push_back(e);
                    continue;
                }
                f->position = e.position;
                f->phase = e.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                f->endedThisFrame = true;
                DispatchUiPointer(e);
                continue;
        }
    }
    // Repeats after this frame's events: a key let go during a long frame
    // was not held on, and must not move a piece a second time.
    for (KeyState& k : keys)
        if (k.down && !k.pressed && now >= k.nextRepeat) {
            // The next repeat counts from now, not from the time it was due, so a long frame gives
            // one repeat and no burst to catch up.
            k.pressed = true;
            k.nextRepeat = now + Input::KEY_REPEAT_INTERVAL;
        }
}

// Must run after HandleEvents in the same frame, as it relies on the phases and lastFramePosition
// set there. The press time is stamped in the landing frame and kept afterwards.
void EngineState::PublishTouches() {
    touches.clear();
    for (auto& f : fingers) {
        if (f.beganFrame == frame) f.pressTime = static_cast<float>(gameTime);
        touches.push_back({f.fingerId, f.phase, f.position, f.position - f.lastFramePosition, f.pressPosition,
                           f.pressTime, f.farthest, f.pressedOnUi});
    }
}

namespace Input {
void AddSource(std::shared_ptr<InputSource> source) {
    if (source) State().inputSources.push_back(std::move(source));
}
void RemoveSource(const InputSource* source) {
    // With no current engine there is no list to remove from, so a late call does nothing.
    if (Engine::Current())
        std::erase_if(State().inputSources, [source](const auto& s) { return s.get() == source; });
}
int TouchCount() { return static_cast<int>(State().touches.size()); }
// The index must lie from 0 to TouchCount() - 1. The reference points into a list rebuilt by
// PublishTouches, so copy the Touch to keep it longer.
const Touch& GetTouch(int index) { return State().touches[static_cast<size_t>(index)]; }
bool BackPressed() {
    const EngineState& s = State();
    return s.backPressed && !s.backUsed && s.backLayers.empty();
}

bool TakeBack() {
    if (!BackPressed()) return false;
    State().backUsed = true;
    return true;
}

const std::string& TypedText() { return State().typedText; }

int EditKeyPresses(EditKey key) { return State().editKeys[static_cast<int>(key)]; }

void PushBackLayer(const void* layer) { State().backLayers.push_back(layer); }

// Removes the layer wherever it stands, so layers need not close in the order they opened.
void PopBackLayer(const void* layer) { std::erase(State().backLayers, layer); }

// Shares backUsed with TakeBack. A layer that takes the press and then pops itself does not pass
// the same press on to the layer below or to the game.
bool TakeBackFor(const void* layer) {
    EngineState& s = State();
    if (!s.backPressed || s.backUsed || s.backLayers.empty() || s.backLayers.back() != layer) return false;
    s.backUsed = true;
    return true;
}
bool KeyPressed(Key key) { return State().keys[static_cast<size_t>(key)].pressed; }
bool KeyHeld(Key key) { return State().keys[static_cast<size_t>(key)].down; }
bool KeyReleased(Key key) { return State().keys[static_cast<size_t>(key)].released; }
bool AnyKeyPressed() {
    for (const auto& k : State().keys)
        if (k.pressed) return true;
    return false;
}
// When several arrows are pressed at once, the first in the table wins: Left and Up together give
// (-1, 0). On false, direction is left untouched.
bool ArrowPressed(Vec2& direction) {
    static constexpr std::pair<Key, Vec2> ARROWS[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    for (const auto& [key, d] : ARROWS)
        if (KeyPressed(key)) {
            direction = d;
            return true;
        }
    return false;
}
// Expects a direction of length 1. The dot product gives the way along and the cross product the
// way aside: offset (3, 1) toward (1, 0) scores 3 + 2 * 1 = 5, while (0, 5) gives -1.
float TowardScore(Vec2 offset, Vec2 direction) {
    const float along = offset.x * direction.x + offset.y * direction.y;
    if (along <= 1e-3f) return -1;
    return along + 2 * std::abs(offset.x * direction.y - offset.y * direction.x);
}
bool Hovered(Vec2& screen) {
    if (!State().hovered) return false;
    screen = State().hoverPosition;
    return true;
}
bool ControllerGone() { return State().controllerGone; }
// Only queues the event; the next HandleEvents takes it after those of the platform and the
// sources. A Down and an Up injected together are still seen in two separate frames.
void InjectPointer(PointerPhase phase, int64_t fingerId, Vec2 screen) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Pointer;
    e.phase = phase;
    e.fingerId = fingerId;
    e.position = screen;
    State().injected.push_back(e);
}
}  // namespace Input

}  // namespace engine
