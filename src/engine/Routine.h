#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   engine::Routine Countdown(int n) {           // a member of some component
//       co_await engine::WaitSeconds{0.2f};      // game time
//       while (n-- > 0) co_await engine::WaitSeconds{1};
//       co_await engine::NextFrame{};
//       co_await OtherAsync();                   // runs it (same owner), waits for its end
//       co_await someRoutineHandle;              // waits for a running routine
//       co_await Templates::LoadAsync("UI/Dialogs/MessageDialog");  // an async load
//   }
//   StartRoutine(Countdown(3));                  // first step runs at once
//
// Waits read the time sampled once at the start of the frame; every wait except an
// already finished routine or load lasts at least until the next frame. A routine
// waiting for another resumes in the same frame the other ends (or, when the other
// was cancelled, at the next routine step). Destroying the owner or deactivating its
// object cancels the routine: it never resumes and its frame is freed safely.
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/Coroutine.h"

namespace engine {

class Component;

namespace detail {

struct AsyncState {
    bool done = false;
    virtual ~AsyncState() = default;
};
template <class T>
struct AsyncValue : AsyncState {
    T value{};
};

enum class WaitKind { None, Frame, GameTime, RealTime, Routine, Async };

struct RoutineControl {
    coro::coroutine_handle<> handle;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    uint64_t frame = 0;  // frame in which the wait began
    double until = 0;
    std::shared_ptr<RoutineControl> awaited;
    std::shared_ptr<AsyncState> op;
    std::weak_ptr<RoutineControl> waiter;
    bool done = false;
    bool cancelled = false;
    bool running = false;
};

struct WaitAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(coro::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace detail

// Something that finishes later at a frame boundary: scene and template loads.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncState> s) : state(std::move(s)) {}
    bool IsDone() const { return !state || state->done; }
    const std::shared_ptr<detail::AsyncState>& State() const { return state; }

protected:
    std::shared_ptr<detail::AsyncState> state;
};

// An asynchronous load with a result, readable once IsDone().
template <class T>
class AsyncRequest : public AsyncOperation {
public:
    AsyncRequest() = default;
    explicit AsyncRequest(std::shared_ptr<detail::AsyncValue<T>> s) : AsyncOperation(s) {}
    const T& Result() const { return static_cast<const detail::AsyncValue<T>&>(*state).value; }
};

struct NextFrame {};
struct WaitSeconds { float seconds; };      // game time (stands still while suspended)
struct WaitRealSeconds { float seconds; };  // wall-clock time of the platform

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineControl> c) : control(std::move(c)) {}
    // Ended normally or cancelled (an empty handle counts as done).
    bool IsDone() const { return !control || control->done; }
    bool IsRunning() const { return !IsDone(); }
    const std::shared_ptr<detail::RoutineControl>& Control() const { return control; }

private:
    std::shared_ptr<detail::RoutineControl> control;
};

class Routine {
public:
    struct promise_type {
        detail::RoutineControl* control = nullptr;  // set when the routine is started

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }  // the game does not catch its own errors

        detail::WaitAwaiter await_transform(NextFrame);
        detail::WaitAwaiter await_transform(WaitSeconds w);
        detail::WaitAwaiter await_transform(WaitRealSeconds w);
        detail::WaitAwaiter await_transform(Routine&& child);
        detail::WaitAwaiter await_transform(const RoutineHandle& other);
        detail::WaitAwaiter await_transform(const AsyncOperation& op);
    };

    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() { if (handle) handle.destroy(); }  // never started

    // Hands the coroutine frame over to the scheduler.
    coro::coroutine_handle<promise_type> Release() {
        auto h = handle;
        handle = nullptr;
        return h;
    }

private:
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle(h) {}
    coro::coroutine_handle<promise_type> handle;
};

}  // namespace engine
