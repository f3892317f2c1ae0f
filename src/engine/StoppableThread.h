#pragma once
// A thread that is asked to stop and joined when it is replaced or goes away,
// and the token its body reads or sleeps on. The game's own, because some
// standard libraries it builds with (the browser's) have no std::jthread.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct StopState {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};
}  // namespace detail

class StopToken {
public:
    StopToken() = default;
    bool StopRequested() const;
    // Sleeps for the seconds given, or less once a stop is asked.
    void SleepFor(double seconds) const;

private:
    friend class StoppableThread;
    explicit StopToken(std::shared_ptr<detail::StopState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::StopState> state;
};

class StoppableThread {
public:
    StoppableThread() = default;
    // The body takes a StopToken, or nothing.
    template <class Body>
    explicit StoppableThread(Body&& body) : state(std::make_shared<detail::StopState>()) {
        if constexpr (std::is_invocable_v<Body, StopToken>)
            thread = std::thread(std::forward<Body>(body), StopToken(state));
        else
            thread = std::thread(std::forward<Body>(body));
    }
    ~StoppableThread() { StopAndJoin(); }
    StoppableThread(StoppableThread&&) noexcept = default;
    // The thread held before is stopped and joined first.
    StoppableThread& operator=(StoppableThread&& other) noexcept;
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    void RequestStop();
    void StopAndJoin();
    bool Joinable() const { return thread.joinable(); }

private:
    std::shared_ptr<detail::StopState> state;
    std::thread thread;
};

}  // namespace engine
