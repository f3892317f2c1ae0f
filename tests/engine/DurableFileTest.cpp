// Files of the data folder survive a power cut and a full disk: the new text
// is synced before the rename puts it in place and the folder after it, and a
// write that fails leaves the old file as it was and no sibling behind.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DurableFile.h"

namespace fs = std::filesystem;

namespace {

// What the code under test asked of the disk, in order. Its calls of fsync
// and rename bind to the definitions below (they are in this program).
std::vector<std::string>* calls = nullptr;

std::string PathOf(int fd) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

}  // namespace

extern "C" int fsync(int fd) {
    if (calls) calls->push_back("fsync " + PathOf(fd));
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    if (calls) calls->push_back(std::string("rename ") + from + " " + to);
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace {

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "tessera-durable-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DurableFile, TheNewTextIsSyncedBeforeTheRenameAndTheFolderAfter) {
    Folder dir;
    const fs::path file = dir.path / "prefs.json";
    std::vector<std::string> seen;
    calls = &seen;
    ASSERT_TRUE(engine::DurableFile::Write(file, "{}\n"));
    calls = nullptr;
    const std::string sibling = file.string() + ".new";
    EXPECT_EQ(seen, (std::vector<std::string>{"fsync " + sibling, "rename " + sibling + " " + file.string(),
                                              "fsync " + dir.path.string()}));
    EXPECT_EQ(Bytes(file), "{}\n");
}

// A disk that fills while the new text is written: as a file-size limit does.
TEST(DurableFile, ADiskThatFillsLeavesTheOldFileAndNoSibling) {
    Folder dir;
    const fs::path file = dir.path / "pictures_progress.json";
    std::ofstream(file) << "old";
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    const bool written = engine::DurableFile::Write(file, std::string(10000, 'x'), &why);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    EXPECT_EQ(Bytes(file), "old");
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

}  // namespace
