// Slow storage for the benchmarks, loaded with LD_PRELOAD: every fsync and
// fdatasync waits TESSERA_SLOW_SYNC_MS (30 by default) before the real one,
// as on an SD card or an old disk. At exit it says how many syncs it slowed
// and on which threads, so a run shows whether the main thread ever waited.
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> onMainThread{0};
std::atomic<int> elsewhere{0};

int DelayMs() {
    const char* value = std::getenv("TESSERA_SLOW_SYNC_MS");
    return value ? std::atoi(value) : 30;
}

void Slow() {
    const bool main = static_cast<pid_t>(syscall(SYS_gettid)) == getpid();
    (main ? onMainThread : elsewhere)++;
    // TESSERA_SLOW_SYNC_TRACE=1: where each sync on the main thread comes from.
    if (main && std::getenv("TESSERA_SLOW_SYNC_TRACE")) {
        void* frames[24];
        backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
        std::fputs("--\n", stderr);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs()));
}

template <typename Call>
Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

struct Report {
    ~Report() {
        std::fprintf(stderr, "slow sync: %d on the main thread, %d on other threads, %d ms each\n",
                     onMainThread.load(), elsewhere.load(), DelayMs());
    }
} report;

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    Slow();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    Slow();
    return real(fd);
}
