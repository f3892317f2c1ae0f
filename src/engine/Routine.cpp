/*
 * Schedules coroutines frame by frame. Launch puts a control record into the shared
 * State().routines and runs the first step; a co_await then goes through an await_transform
 * overload, which notes on that record what to wait for. ResumeRoutines walks the list, steps the
 * records that Ready accepts and ends with SweepRoutines. Stopping a routine only sets flags and
 * leaves its frame for the sweep to destroy, so a routine can be stopped even while its own code
 * is running.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/EngineState.h"

namespace engine {

namespace {
using Promise = Routine::promise_type;

// Resumes one step; when the routine ends, the routine waiting for it (if any)
// goes on in the same frame.
void Step(const std::shared_ptr<detail::RoutineControl>& r) {
    if (r->cancelled || r->done) return;
    r->wait = detail::WaitKind::None;
    // Keeps SweepRoutines from destroying the frame while its code is on the stack, and
    // ResumeRoutines from resuming it a second time.
    r->running = true;
    r->handle.resume();
    r->running = false;
    if (r->handle.done() && !r->cancelled) {
        r->done = true;
        State().routinesDirty = true;
        // Only a waiter still parked on this very routine is woken; it may have been freed or have
        // moved on since it registered.
        if (auto w = r->waiter.lock(); w && w->wait == detail::WaitKind::Routine && w->awaited == r) {
            w->awaited.reset();
            Step(w);
        }
    }
}

std::shared_ptr<detail::RoutineControl> Launch(Component* owner, Routine routine) {
    EngineState& s = State();
    auto r = std::make_shared<detail::RoutineControl>();
    auto h = routine.Release();
    // Must be set before the first resume, since the await_transform overloads write through it.
    h.promise().control = r.get();
    r->handle = h;
    if (!owner || !owner->IsActiveAndEnabled()) {
        // A routine of an inactive or dying object never runs.
        r->cancelled = r->done = true;
        s.routines.push_back(r);
        s.routinesDirty = true;
        return r;
    }
    r->owner = owner;
    ++EngineAccess::RoutineCount(*owner);
    // Listed before its first step, because a co_await on another routine in that step searches
    // the list for this record.
    s.routines.push_back(r);
    Step(r);
    return r;
}

bool Ready(const detail::RoutineControl& r, const EngineState& s) {
    switch (r.wait) {
        case detail::WaitKind::None: return true;
        case detail::WaitKind::Frame: return s.frame > r.frame;
        // A hair short counts as there: frame times do not add up exactly.
        case detail::WaitKind::GameTime: return s.frame > r.frame && s.gameTime >= r.until - 1e-6;
        case detail::WaitKind::RealTime: return s.frame > r.frame && (s.realNow - s.realStart) >= r.until - 1e-6;
        // Also catches waiters that Step does not wake: those of a cancelled routine, or one whose
        // place in `waiter` a later one took.
        case detail::WaitKind::Routine: return !r.awaited || r.awaited->done;
        case detail::WaitKind::Async: return !r.op || r.op->done;
    }
    return true;
}

detail::WaitAwaiter Suspend(detail::RoutineControl* r, detail::WaitKind kind, double until = 0) {
    r->wait = kind;
    r->frame = State().frame;
    r->until = until;
    return {false};
}
}  // namespace

detail::WaitAwaiter Promise::await_transform(NextFrame) { return Suspend(control, detail::WaitKind::Frame); }

detail::WaitAwaiter Promise::await_transform(WaitSeconds w) {
    // With gameTime 10 and a wait of 0.5, until is 10.5; the first later frame that reaches it
    // resumes the routine.
    return Suspend(control, detail::WaitKind::GameTime, State().gameTime + w.seconds);
}

detail::WaitAwaiter Promise::await_transform(WaitRealSeconds w) {
    EngineState& s = State();
    return Suspend(control, detail::WaitKind::RealTime, (s.realNow - s.realStart) + w.seconds);
}

detail::WaitAwaiter Promise::await_transform(Routine&& child) {
    // The child's first step runs here, inside the parent's; if the child ends in it, the parent
    // goes on without suspending.
    auto c = Launch(control->owner, std::move(child));
    return await_transform(RoutineHandle(c));
}

detail::WaitAwaiter Promise::await_transform(const RoutineHandle& other) {
    if (other.IsDone()) return {true};
    Suspend(control, detail::WaitKind::Routine);
    control->awaited = other.Control();
    // Find our own shared control, so the awaited routine can wake us at once.
    for (auto& r : State().routines)
        if (r.get() == control) {
            other.Control()->waiter = r;
            break;
        }
    return {false};
}

detail::WaitAwaiter Promise::await_transform(const AsyncOperation& op) {
    if (op.IsDone()) return {true};
    Suspend(control, detail::WaitKind::Async);
    control->op = op.State();
    return {false};
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineHandle(Launch(this, std::move(routine))); }

void Component::StopRoutine(const RoutineHandle& routine) {
    auto& r = routine.Control();
    if (!r || r->owner != this || r->done) return;
    r->cancelled = r->done = true;
    State().routinesDirty = true;
}

void Component::StopAllRoutines() { State().CancelRoutines(this); }

void EngineState::CancelRoutines(Component* owner) {
    if (EngineAccess::RoutineCount(*owner) == 0) return;
    for (auto& r : routines)
        if (r->owner == owner && !r->done) {
            // The owner stays set, so the sweep still lowers its count.
            r->cancelled = r->done = true;
            routinesDirty = true;
        }
}

void EngineState::ForgetRoutines(Component* owner) {
    if (EngineAccess::RoutineCount(*owner) == 0) return;
    for (auto& r : routines)
        if (r->owner == owner) {
            r->cancelled = r->done = true;
            // With the link cut, the sweep no longer touches the component, so its count is zeroed
            // below instead.
            r->owner = nullptr;
        }
    EngineAccess::RoutineCount(*owner) = 0;
    routinesDirty = true;
}

void EngineState::ResumeRoutines() {
    // Index loop: routines started meanwhile are appended and wait for their own
    // condition (at least the next frame).
    for (size_t i = 0; i < routines.size(); ++i) {
        auto& r = routines[i];
        if (r->done || r->running || !Ready(*r, *this)) continue;
        auto keep = r;  // the vector may grow during the step
        Step(keep);
    }
    SweepRoutines();
}

void EngineState::SweepRoutines() {
    if (!routinesDirty) return;
    routinesDirty = false;
    std::erase_if(routines, [](const std::shared_ptr<detail::RoutineControl>& r) {
        if (!r->done || r->running) return false;
        if (r->handle) {
            r->handle.destroy();
            r->handle = nullptr;
        }
        if (r->owner) {
            // Pairs with the increment in Launch; routines refused there have no owner and were
            // never counted.
            --EngineAccess::RoutineCount(*r->owner);
            r->owner = nullptr;
        }
        return true;
    });
}

}  // namespace engine
