// One copy of the game per data folder: a second copy is told, and a copy
// that died (kill -9 included) never blocks the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "../Unprivileged.h"
#include "TestSupport.h"
#include "services/DataFolderLock.h"

namespace tessera::services {
namespace {

using State = DataFolderLock::State;
using test::TempDir;

// A copy of the game in another process: takes the lock, says how it went
// through a pipe, then waits to be killed.
struct OtherCopy {
    explicit OtherCopy(const std::filesystem::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const DataFolderLock lock = DataFolderLock::Take(dir);
            const char state = static_cast<char>('0' + static_cast<int>(lock.GetState()));
            if (write(fds[1], &state, 1) != 1) _exit(3);
            for (;;) pause();
        }
        close(fds[1]);
        char answer = 0;
        if (read(fds[0], &answer, 1) == 1) state = static_cast<State>(answer - '0');
        close(fds[0]);
    }
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~OtherCopy() { Kill(); }
    pid_t pid = -1;
    std::optional<State> state;
};

TEST(DataFolderLock, ASecondCopyIsToldAndAKilledCopyLeavesNothingInTheWay) {
    TempDir dir;
    OtherCopy first(dir.Path());
    ASSERT_EQ(first.state, State::Held);
    const DataFolderLock second = DataFolderLock::Take(dir.Path());
    EXPECT_EQ(second.GetState(), State::TakenByOther);
    EXPECT_NE(second.Why().find(dir.Path().string()), std::string::npos) << second.Why();

    first.Kill();  // as kill -9: no clean-up of its own
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / DataFolderLock::FILE_NAME));
    const DataFolderLock next = DataFolderLock::Take(dir.Path());
    EXPECT_EQ(next.GetState(), State::Held);
    OtherCopy after(dir.Path());
    EXPECT_EQ(after.state, State::TakenByOther) << "the lock is held for the life of the copy";
}

TEST(DataFolderLock, OfManyCopiesStartedAtOnceExactlyOneHoldsTheFolder) {
    TempDir dir;
    std::vector<std::unique_ptr<OtherCopy>> copies;
    // Forked back to back: they race for the lock within a few milliseconds.
    for (int i = 0; i < 8; ++i) copies.push_back(std::make_unique<OtherCopy>(dir.Path() / "data"));
    int held = 0;
    for (const auto& copy : copies) {
        ASSERT_TRUE(copy->state.has_value());
        held += copy->state == State::Held;
    }
    EXPECT_EQ(held, 1);
}

TEST(DataFolderLock, AReadOnlyFolderWithItsLockStillLocks) {
    tessera::test::AsUnprivilegedUser([] {
        TempDir dir;
        ASSERT_EQ(DataFolderLock::Take(dir.Path()).GetState(), State::Held);  // leaves the file
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        {
            OtherCopy first(dir.Path());
            EXPECT_EQ(first.state, State::Held);
            EXPECT_EQ(DataFolderLock::Take(dir.Path()).GetState(), State::TakenByOther);
        }
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    });
}

TEST(DataFolderLock, NoFolderIsNotLockableAndSaysSo) {
    const DataFolderLock none = DataFolderLock::Take({});
    EXPECT_EQ(none.GetState(), State::NotLockable);
    EXPECT_FALSE(none.Why().empty());
}

}  // namespace
}  // namespace tessera::services
