#pragma once
// One background thread that runs jobs in the order they were posted. The
// game keeps slow work (a picture's tiling proof, decoding pictures, writing
// a save) off the frame this way; each user decides what a job hands back and
// how it is taken on the main thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    using Job = std::function<void()>;

    Worker();
    // Stop(): the running job finishes, queued ones are dropped.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues a job behind the others. Ignored once stopped.
    void Post(Job job);
    // Forgets the jobs not yet started; the running one goes on.
    void DropQueued();
    // Returns once every job posted so far has run (or been dropped).
    void WaitIdle();
    // Lets the running job finish, drops the rest and joins the thread.
    // Later posts are ignored. Safe to call twice.
    void Stop();
    // True once Stop has begun: a long job may end early when it sees it.
    bool StopRequested() const { return stopping.load(); }

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    bool running = false;  // a job is being run outside the lock
    std::atomic<bool> stopping{false};
    std::thread thread;
};

}  // namespace engine
