/*
 * Plays timed changes of positions, scales, angles, opacity and plain numbers, and runs delayed
 * calls. The factories in Tweens claim a slot through Make and fill in the target; the handle they
 * return finds that slot again by index and generation, so a stale one does nothing. AdvanceTweens
 * steps the active list once per frame: StepTween waits out the delay, captures the start value,
 * eases the progress, writes it and ends or turns the leg. Ending a tween only marks its slot
 * dead; the slot is freed for reuse after the pass, so callbacks may start and cancel tweens while
 * it runs.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineState.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The clamps give exact ends that the formulas alone would miss: ExpoInOut near t = 0 yields 0.5 *
// 2^-10, about 0.0005, not 0. Its halves mirror each other and meet at 0.5: t = 0.25 gives about
// 0.016 and t = 0.75 about 0.984.
float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::ExpoInOut:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::Spring: {
            // A cosine that dies away with (1 - t)^3: about 22 % past the target at
            // t = 0.4, a small dip back, then still; exactly 0 and 1 at the ends.
            const float k = 1 - t;
            return 1 - std::cos(2.5f * 3.14159265f * t) * k * k * k;
        }
    }
    return t;
}

// Slack, in seconds, for summed frame times that land just short of a delay or a duration; without
// it such a tween would end one frame late.
constexpr float TIME_EPSILON = 1e-5f;

enum class TweenKind { Move, MoveLocal, Scale, Rotate, Alpha, Anchored, AnchoredX, AnchoredY, Value, Call };

// The state of one slot. Which fields count depends on kind: from3 and to3 serve the vector kinds,
// from and to the single-number ones, and Call uses none of them.
struct TweenData {
    // Set anew each time the slot is claimed, so handles to its earlier tween stop matching.
    uint32_t generation = 0;
    bool live = false;
    bool started = false;
    TweenKind kind = TweenKind::Call;
    Handle<Object> target;       // written object (game object or component)
    GameObject* owner = nullptr;  // for Cancel(GameObject*)
    // Tells a tween made without a target, which runs to its end, from one whose target has since
    // been destroyed; the handle gives null for both.
    bool hasTarget = false;
    // Raw pointers, set only for the kinds that need them. StepTween checks target before Capture
    // or Apply follows them.
    Tintable* tint = nullptr;
    RectTransform* rect = nullptr;
    Vec3 from3, to3;
    float from = 0, to = 0;
    float requested = 0;  // rotation target as asked for
    float duration = 0, delay = 0, elapsed = 0;
    int loops = 0;  // ping-pong legs left to go there and back; 0: plain
    bool pingPong = false, forever = false;
    int leg = 0;    // 0 going out, 1 coming back
    Ease ease = Ease::Linear;
    std::function<void()> onStart, onComplete;
    std::function<void(float)> onUpdate;
};

// Defined here, where TweenData is complete, because destroying the slots needs its full type.
TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;
// Leaves nextGeneration alone, so a handle from before the clear can't match a new tween that gets
// the same index.
void TweenSystem::Clear() {
    slots.clear();
    freeSlots.clear();
    active.clear();
}

namespace {

// Gives the live tween behind a handle, or null for a default handle (generation 0), with no
// current engine, or once the tween has ended or its slot was reused.
TweenData* Find(uint32_t index, uint32_t generation) {
    if (generation == 0 || !Engine::Current()) return nullptr;
    auto& sys = State().tweens;
    if (index >= sys.slots.size()) return nullptr;
    TweenData* d = sys.slots[index].get();
    return d->live && d->generation == generation ? d : nullptr;
}

// Claims a slot, a freed one first, and puts its index last in active, where Last() expects it.
// target is the object whose destruction stops the tween and owner the one Cancel and IsTweening
// compare; for a component tween they are the component and its game object.
Tween Make(TweenKind kind, Object* target, GameObject* owner, float time) {
    auto& sys = State().tweens;
    uint32_t index;
    if (!sys.freeSlots.empty()) {
        index = sys.freeSlots.back();
        sys.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(sys.slots.size());
        // Each TweenData has its own allocation, so the reference StepTween holds stays valid when
        // a callback makes a tween and this vector grows.
        sys.slots.push_back(std::make_unique<TweenData>());
    }
    TweenData& d = *sys.slots[index];
    // Wipes whatever the slot's previous tween left, such as its leg, loops and elapsed time.
    d = TweenData{};
    d.generation = sys.nextGeneration++;
    d.live = true;
    d.kind = kind;
    d.target = target;
    d.hasTarget = target != nullptr;
    d.owner = owner;
    // A negative time becomes 0, which ends the motion on its first step.
    d.duration = time > 0 ? time : 0;
    sys.active.push_back(index);
    return Tween(index, d.generation);
}

// The value now, read when the tween starts.
void Capture(TweenData& d) {
    // May be null for Value and Call tweens, which is why their cases don't touch it.
    GameObject* g = d.owner;
    switch (d.kind) {
        case TweenKind::Move: d.from3 = g->GetTransform().Position(); break;
        case TweenKind::MoveLocal: d.from3 = g->GetTransform().LocalPosition(); break;
        case TweenKind::Scale: d.from3 = g->GetTransform().LocalScale(); break;
        case TweenKind::Rotate: {
            d.from = g->GetTransform().LocalRotation();
            // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes
            // 20, so the motion runs from 350 to 370; the last step then writes the requested 10.
            float delta = std::fmod(d.to - d.from, 360.0f);
            if (delta > 180) delta -= 360;
            if (delta < -180) delta += 360;
            d.to = d.from + delta;
            break;
        }
        case TweenKind::Alpha: d.from = d.tint->GetColor().a; break;
        case TweenKind::Anchored: d.from3 = Vec3(d.rect->anchoredPosition); break;
        case TweenKind::AnchoredX: d.from = d.rect->anchoredPosition.x; break;
        case TweenKind::AnchoredY: d.from = d.rect->anchoredPosition.y; break;
        // Value already got its start number from the factory, and Call has nothing to read.
        case TweenKind::Value:
        case TweenKind::Call: break;
    }
}

Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// Writes the state at eased progress e (0 start, 1 target); returns the value
// handed to OnUpdate.
float Apply(TweenData& d, float e) {
    GameObject* g = d.owner;
    switch (d.kind) {
        // The ends are written as stored, not computed, so rounding in the mix can't leave the
        // object slightly off.
        case TweenKind::Move: g->GetTransform().SetPosition(e == 1 ? d.to3 : e == 0 ? d.from3 : Mix(d.from3, d.to3, e)); break;
        case TweenKind::MoveLocal: g->GetTransform().SetLocalPosition(e == 1 ? d.to3 : e == 0 ? d.from3 : Mix(d.from3, d.to3, e)); break;
        case TweenKind::Scale: g->GetTransform().SetLocalScale(e == 1 ? d.to3 : e == 0 ? d.from3 : Mix(d.from3, d.to3, e)); break;
        case TweenKind::Rotate: {
            g->GetTransform().SetLocalRotation(e == 1 ? d.requested : e == 0 ? d.from : Lerp(d.from, d.to, e));
            break;
        }
        case TweenKind::Alpha: {
            // Reads the colour afresh every step and changes only its alpha, so a tint set by
            // other code meanwhile survives.
            Color c = d.tint->GetColor();
            c.a = e == 1 ? d.to : Lerp(d.from, d.to, e);
            d.tint->SetColor(c);
            break;
        }
        case TweenKind::Anchored: {
            const Vec3 v = e == 1 ? d.to3 : Mix(d.from3, d.to3, e);
            d.rect->anchoredPosition = {v.x, v.y};
            break;
        }
        case TweenKind::AnchoredX: d.rect->anchoredPosition.x = e == 1 ? d.to : Lerp(d.from, d.to, e); break;
        case TweenKind::AnchoredY: d.rect->anchoredPosition.y = e == 1 ? d.to : Lerp(d.from, d.to, e); break;
        case TweenKind::Value: return e == 1 ? d.to : e == 0 ? d.from : Lerp(d.from, d.to, e);
        case TweenKind::Call: break;
    }
    return e;
}

// Ends a tween without calling OnComplete. The index stays in active, so this can be called while
// that list is being walked.
void Kill(TweenSystem& sys, uint32_t index) {
    TweenData& d = *sys.slots[index];
    if (!d.live) return;
    d.live = false;
    // Closures may hold resources; let them go now rather than at reuse.
    d.onStart = nullptr;
    d.onUpdate = nullptr;
    d.onComplete = nullptr;
    d.target.Reset();
    (void)sys;  // the slot is recycled after the next pass, see AdvanceTweens
}

// One step of one tween; false once it has ended.
bool StepTween(TweenSystem& sys, uint32_t index, float dt) {
    TweenData& d = *sys.slots[index];
    if (!d.live) return false;
    if (d.hasTarget && !d.target.Get()) {  // target gone: stop without a word
        Kill(sys, index);
        return false;
    }
    if (!d.started) {
        if (d.delay > 0) {
            d.delay -= dt;
            // Frame times do not add up exactly; a hair short counts as there.
            if (d.delay > TIME_EPSILON) return true;
            // With 0.01 s of delay left and a 0.03 s frame, delay falls to -0.02 and the motion
            // gets 0.02 s.
            dt = -d.delay;  // the rest of this frame goes to the motion
            d.delay = 0;
        }
        d.started = true;
        if (d.onStart) {
            // Calls a copy, because a Cancel from inside the callback clears d.onStart while it is
            // still running.
            auto fn = d.onStart;
            fn();
            if (!d.live || d.generation != sys.slots[index]->generation) return false;
            // The callback may have destroyed the target, and Capture is about to read from it.
            if (d.hasTarget && !d.target.Get()) {
                Kill(sys, index);
                return false;
            }
        }
        Capture(d);
    }
    const uint32_t generation = d.generation;
    d.elapsed += dt;
    // A zero duration is done at once, so a delayed call fires in the same step in which its delay
    // runs out.
    const bool legDone = d.elapsed >= d.duration - TIME_EPSILON;
    const float t = d.duration > 0 ? (legDone ? 1 : d.elapsed / d.duration) : 1;
    float e = Evaluate(d.ease, t);
    // The way back runs the same curve in reverse, from 1 - t, and ends on exactly 0, the start
    // value.
    if (d.leg == 1) e = legDone ? 0 : Evaluate(d.ease, 1 - t);
    const float shown = Apply(d, e);
    if (d.onUpdate) {
        d.onUpdate(shown);
        if (!d.live || d.generation != generation) return false;
    }
    if (!legDone) return true;
    // The next leg keeps this frame's leftover time, so loops do not drift.
    if (d.pingPong && d.leg == 0) {
        d.leg = 1;
        d.elapsed = std::max(0.0f, d.elapsed - d.duration);
        return true;
    }
    // Counts one round trip each time a way back ends. With loops = 2 the first leaves 1 and goes
    // out again, the second leaves 0 and falls through to completion; forever skips the count.
    if (d.pingPong && (d.forever || --d.loops > 0)) {
        d.leg = 0;
        d.elapsed = std::max(0.0f, d.elapsed - d.duration);
        return true;
    }
    // Moved out first since Kill clears it. The tween is already dead when the callback runs, so
    // IsRunning is false there and a new tween of the same object gets another slot.
    auto complete = std::move(d.onComplete);
    Kill(sys, index);
    if (complete) complete();
    return false;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = Find(index, generation)) d->ease = ease;
    return *this;
}
// The delay is only looked at before the start; setting it on a tween already moving changes
// nothing.
Tween& Tween::SetDelay(float seconds) {
    if (auto* d = Find(index, generation)) d->delay = seconds;
    return *this;
}
Tween& Tween::SetPingPong(int loops) {
    if (auto* d = Find(index, generation)) {
        d->pingPong = true;
        d->forever = loops <= 0;
        d->loops = loops;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* d = Find(index, generation)) d->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void(float)> fn) {
    if (auto* d = Find(index, generation)) d->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = Find(index, generation)) d->onComplete = std::move(fn);
    return *this;
}
bool Tween::IsRunning() const { return Find(index, generation) != nullptr; }
void Tween::Cancel() {
    if (Find(index, generation)) Kill(State().tweens, index);
}

namespace Tweens {

namespace {
// The tween just made. Valid only straight after Make, before anything else appends to active.
TweenData& Last() { return *State().tweens.slots[State().tweens.active.back()]; }
}  // namespace

Tween Move(GameObject* target, Vec3 to, float time) {
    Tween t = Make(TweenKind::Move, target, target, time);
    Last().to3 = to;
    return t;
}
Tween MoveLocal(GameObject* target, Vec3 to, float time) {
    Tween t = Make(TweenKind::MoveLocal, target, target, time);
    Last().to3 = to;
    return t;
}
Tween Scale(GameObject* target, Vec3 to, float time) {
    Tween t = Make(TweenKind::Scale, target, target, time);
    Last().to3 = to;
    return t;
}
Tween Rotate(GameObject* target, float toDegrees, float time) {
    Tween t = Make(TweenKind::Rotate, target, target, time);
    // to is rewritten by Capture to suit the shorter way round; requested keeps the angle as
    // given.
    Last().to = Last().requested = toDegrees;
    return t;
}

namespace {
Tween Tint(TweenKind kind, Component* c, Tintable* tint, float toAlpha, float time) {
    Tween t = Make(kind, c, c->GetGameObject(), time);
    Last().tint = tint;
    Last().to = toAlpha;
    return t;
}
Tween Anchored(TweenKind kind, RectTransform* r, Vec2 to, float time) {
    Tween t = Make(kind, r, r->GetGameObject(), time);
    Last().rect = r;
    Last().to3 = Vec3(to);
    // The single number read by the one-axis kinds; the two-axis kind uses to3 instead.
    Last().to = kind == TweenKind::AnchoredY ? to.y : to.x;
    return t;
}
}  // namespace

Tween Alpha(SpriteRenderer* target, float to, float time) { return Tint(TweenKind::Alpha, target, target, to, time); }
Tween Alpha(Graphic* target, float to, float time) { return Tint(TweenKind::Alpha, target, target, to, time); }
Tween MoveAnchored(RectTransform* target, Vec2 to, float time) { return Anchored(TweenKind::Anchored, target, to, time); }
Tween MoveAnchoredX(RectTransform* target, float to, float time) { return Anchored(TweenKind::AnchoredX, target, {to, 0}, time); }
Tween MoveAnchoredY(RectTransform* target, float to, float time) { return Anchored(TweenKind::AnchoredY, target, {0, to}, time); }

// onUpdate takes the same place as Tween::OnUpdate, so setting that later on the handle replaces
// it.
Tween Value(GameObject* target, float from, float to, float time, std::function<void(float)> onUpdate) {
    Tween t = Make(TweenKind::Value, target, target, time);
    Last().from = from;
    Last().to = to;
    Last().onUpdate = std::move(onUpdate);
    return t;
}

// A tween of zero length: the wait is its delay and fn its OnComplete, so cancelling it, or
// destroying a given target, means fn never runs.
Tween DelayedCall(float delay, std::function<void()> fn, GameObject* target) {
    Tween t = Make(TweenKind::Call, target, target, 0);
    Last().delay = delay;
    Last().onComplete = std::move(fn);
    return t;
}

void Cancel(GameObject* target) {
    // Tweens without a target have a null owner, so a null here would otherwise cancel all of
    // them.
    if (!target || !Engine::Current()) return;
    auto& sys = State().tweens;
    for (uint32_t index : sys.active) {
        TweenData& d = *sys.slots[index];
        if (d.live && d.owner == target) Kill(sys, index);
    }
}

bool IsTweening(GameObject* target) {
    auto& sys = State().tweens;
    for (uint32_t index : sys.active)
        if (sys.slots[index]->live && sys.slots[index]->owner == target) return true;
    return false;
}

// Counts tweens still waiting out their delay as well as moving ones.
int RunningCount() {
    int n = 0;
    for (auto& d : State().tweens.slots) n += d->live ? 1 : 0;
    return n;
}

void Advance() { State().AdvanceTweens(); }

}  // namespace Tweens

void EngineState::AdvanceTweens() {
    if (tweens.lastAdvancedFrame == frame) return;
    // Marked before stepping, so a callback that calls Advance can't start a second pass inside
    // this one.
    tweens.lastAdvancedFrame = frame;
    // Tweens made by callbacks during this pass are appended and first move next
    // frame; ended ones leave the list after the pass.
    const size_t count = tweens.active.size();
    // Indexes the list afresh each time, as a callback's new tween may reallocate it.
    for (size_t i = 0; i < count; ++i) StepTween(tweens, tweens.active[i], deltaTime);
    std::erase_if(tweens.active, [this](uint32_t index) {
        if (tweens.slots[index]->live) return false;
        // Only now can Make hand the slot out again; doing so in mid-pass could list one index
        // twice in active.
        tweens.freeSlots.push_back(index);
        return true;
    });
}

}  // namespace engine
