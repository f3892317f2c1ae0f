// Saves written in the background: in the order asked, a newer snapshot
// taking the place of one still waiting, quitting waiting for every save
// asked, and a failure on the worker told like any other.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "TestSupport.h"
#include "services/CloudVariableNames.h"
#include "services/GameProgress.h"
#include "services/LocalGameServices.h"
#include "services/SaveWorker.h"

namespace tessera::services {
namespace {

using namespace std::chrono_literals;
using test::ShippedSettings;
using test::TempDir;

// A gate the worker's job stops at until the test opens it.
struct Gate {
    std::promise<void> opened;
    std::shared_future<void> open = opened.get_future().share();
    std::promise<void> reached;
    std::atomic<bool> told{false};
    void Hold() {
        if (!told.exchange(true)) reached.set_value();
        open.wait_for(10s);
    }
};

TEST(SaveWorker, RunsInOrderAndANewerSnapshotReplacesTheOneStillWaiting) {
    std::vector<std::string> ran;
    std::mutex ranMutex;
    const auto record = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(ranMutex);
            ran.push_back(what);
        };
    };
    Gate gate;
    {
        SaveWorker worker;
        worker.Submit("progress", [&] {
            gate.Hold();
            record("progress 1")();
        });
        gate.reached.get_future().wait();  // progress 1 is being written
        worker.Submit("progress", record("progress 2"));
        worker.Submit({}, record("score"));
        worker.Submit("progress", record("progress 3"));  // takes the place of 2, before the score
        worker.Submit({}, record("score 2"));             // no key: never replaced
        gate.opened.set_value();
    }  // quitting: waits for everything asked
    EXPECT_EQ(ran, (std::vector<std::string>{"progress 1", "progress 3", "score", "score 2"}));
}

int64_t StoredCoins(const std::filesystem::path& dir) {
    return LocalGameServices(dir, ShippedSettings()).GetCurrency(COINS_VARIABLE);
}

// The frame asks and goes on: the ask returns while the disk still writes,
// what is shown is what lands, and quitting during the write keeps it all.
TEST(SavesOnTheWorker, TheAskReturnsAtOnceAndQuittingKeepsTheLastSnapshot) {
    TempDir dir;
    Gate gate;
    {
        LocalGameServices cloud(dir.Path(), ShippedSettings(), LocalGameServices::Saving::OnWorker);
        cloud.Store().SetSaveObserver([&] { gate.Hold(); });
        cloud.SetCurrency(COINS_VARIABLE, 201);
        cloud.SaveStorage();
        gate.reached.get_future().wait();  // the first save is on the worker, held mid-write
        for (int64_t coins : {202, 203, 204}) {
            cloud.SetCurrency(COINS_VARIABLE, coins);
            cloud.SaveStorage();  // would hang here if the ask waited for the disk
        }
        EXPECT_EQ(cloud.GetCurrency(COINS_VARIABLE), 204);
        gate.opened.set_value();
    }
    EXPECT_EQ(StoredCoins(dir.Path()), 204);
}

TEST(SavesOnTheWorker, AFailedSaveIsToldOnTheMainThreadAfterIt) {
    TempDir dir;
    LocalGameServices cloud(dir.Path(), ShippedSettings(), LocalGameServices::Saving::OnWorker);
    GameProgress progress(&cloud);
    cloud.OnSaveComplete.Subscribe([&] { progress.CheckStorage(); });
    ASSERT_TRUE(progress.LoadCloudData(true));
    progress.AddCoins(SafeInt(10));
    cloud.WaitForSaves();
    cloud.Update();
    EXPECT_FALSE(progress.SaveProblem().has_value());

    sqlite3* db = nullptr;
    sqlite3_open((dir.Path() / CloudStore::FILE_NAME).c_str(), &db);
    sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE UPDATE ON variables BEGIN SELECT RAISE(ABORT, 'disk says no'); END;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    progress.AddCoins(SafeInt(10));
    cloud.WaitForSaves();
    cloud.Update();  // the next frame hears of it
    ASSERT_TRUE(progress.SaveProblem().has_value());
    EXPECT_NE(progress.SaveProblem()->find(CloudStore::FILE_NAME), std::string::npos) << *progress.SaveProblem();
}

}  // namespace
}  // namespace tessera::services
