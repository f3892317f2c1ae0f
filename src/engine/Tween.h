#pragma once
// Tweens and delayed calls: our own small scheduler, advanced once per frame
// (whoever asks first: the game's frame dispatcher, else the engine after the
// engine-level updates). Time is game time.
//
//   Tweens::Scale(button, {0.8f, 0.8f, 1}, 0.15f).SetPingPong().OnComplete([=] { ... });
//   Tweens::MoveAnchoredY(panel, 50, 0.2f).OnStart([=] { panel->GetGameObject()->SetActive(true); });
//   Tweens::DelayedCall(3, [this] { StartRoutine(SpawnAsync()); }, GetGameObject());
//
// Rules: the default ease is Linear. A tween reads its start value when it starts
// (after its delay, right after OnStart), and its last step writes exactly the
// target value (or, ping-pong, exactly the start value), then OnComplete runs. A
// tween whose target object is destroyed stops silently (no OnComplete). Cancel
// never calls OnComplete.
#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace engine {

class GameObject;
class RectTransform;
class Tintable;
class SpriteRenderer;
class Graphic;

enum class Ease {
    Linear,
    ExpoInOut,  // exponential ease-in-out
    Spring,     // overshoots (about 22 %) and settles on the target
};
float Evaluate(Ease ease, float t);  // t in 0..1; exactly 0 at 0 and 1 at 1

// A reference to a scheduled tween; harmless to use after the tween ended.
class Tween {
public:
    Tween() = default;
    Tween(uint32_t index_, uint32_t generation_) : index(index_), generation(generation_) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Goes to the target and back `loops` times (the duration is per leg), ending
    // on the start value; loops <= 0 repeats until cancelled.
    Tween& SetPingPong(int loops = 1);
    Tween& OnStart(std::function<void()> fn);
    // Every step, with the eased value of a Value tween, or the eased progress
    // (0..1, one leg) of the others.
    Tween& OnUpdate(std::function<void(float)> fn);
    Tween& OnComplete(std::function<void()> fn);

    bool IsRunning() const;
    void Cancel();

private:
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no tween
};

namespace Tweens {
Tween Move(GameObject* target, Vec3 to, float time);        // world position
Tween MoveLocal(GameObject* target, Vec3 to, float time);   // local position
Tween Scale(GameObject* target, Vec3 to, float time);       // local scale
// Local rotation about the view axis, the shorter way round.
Tween Rotate(GameObject* target, float toDegrees, float time);
Tween Alpha(SpriteRenderer* target, float to, float time);  // opacity only
Tween Alpha(Graphic* target, float to, float time);
// UI rectangles: the anchored position.
Tween MoveAnchored(RectTransform* target, Vec2 to, float time);
Tween MoveAnchoredX(RectTransform* target, float to, float time);
Tween MoveAnchoredY(RectTransform* target, float to, float time);
// A number from `from` to `to`, handed to onUpdate every step. target may be null
// (then it lives until it ends); otherwise it stops when target is destroyed.
Tween Value(GameObject* target, float from, float to, float time, std::function<void(float)> onUpdate);
// Runs fn once after `delay` seconds of game time (a tween with no motion).
Tween DelayedCall(float delay, std::function<void()> fn, GameObject* target = nullptr);

// Stops every tween of that object (its own ones, not its children's).
void Cancel(GameObject* target);
bool IsTweening(GameObject* target);
int RunningCount();

// Advances all tweens by this frame's time; a second call in the same frame does
// nothing. The frame dispatcher calls it first thing in its step.
void Advance();
}  // namespace Tweens

}  // namespace engine
