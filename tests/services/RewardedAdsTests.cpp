/*
 * Drives RewardedAds through loading, showing, earning and closing on a hand-operated platform,
 * then repeats the main path on LocalAdsPlatform with its own threads. The fixture counts rewards,
 * starts the service, completes initialisation and runs the queued main-thread actions, after
 * which the first advertisement exists. A test then fires the events that RewardedAds subscribed
 * and calls Frame, because rewards and follow-up loads must wait for the next Update. The fake
 * clock advances only through Frame, which makes retry times exact. The closing test checks which
 * requests LocalAdsPlatform accepts.
 */
#include "services/RewardedAds.h"

#include <gtest/gtest.h>

#include <thread>

#include "services/LocalAdsPlatform.h"

namespace tessera::services {
namespace {

// An advertisement the test drives by hand.
class FakeRewardedAd final : public IRewardedAd {
public:
    // Holds empty functions until Subscribe is called; firing one before that throws
    // std::bad_function_call.
    Events events;
    // Stays empty until Load, so an advertisement that was created but never loaded can be told
    // apart.
    std::optional<AdRequest> request;
    bool loaded = false;
    int shows = 0;

    void Subscribe(Events newEvents) override { events = std::move(newEvents); }
    void Load(const AdRequest& newRequest) override { request = newRequest; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    AdReward GetRewardItem() const override { return {"coins", 50}; }
};

class FakeAdsPlatform final : public IAdsPlatform {
public:
    std::optional<RequestConfiguration> configuration;
    std::function<void()> initialized;
    std::vector<std::function<void()>> mainThread;
    // The size doubles as the count of loads begun. Earlier entries may dangle, so only the last
    // may be followed.
    std::vector<FakeRewardedAd*> ads;  // owned by RewardedAds; the last one is alive

    void SetRequestConfiguration(const RequestConfiguration& newConfiguration) override {
        configuration = newConfiguration;
    }
    void Initialize(std::function<void()> onComplete) override { initialized = std::move(onComplete); }
    // Actions are only queued here. The fixture's constructor runs those present at that moment;
    // Frame runs none.
    void RunOnMainThread(std::function<void()> action) override { mainThread.push_back(std::move(action)); }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string&) override {
        auto ad = std::make_unique<FakeRewardedAd>();
        ads.push_back(ad.get());
        return ad;
    }
    // Needs at least one created advertisement. The answer changes when the next one is created,
    // so a test that follows one advertisement through its close keeps the reference.
    FakeRewardedAd& Current() { return *ads.back(); }
};

// Started and initialised, with a clock the test moves and every reward counted.
class RewardedAdsTest : public ::testing::Test {
protected:
    RewardedAdsTest() {
        ads.OnRewarded.Subscribe([this](SafeInt amount) { rewards.push_back(amount.GetValue()); });
        ads.Start();
        // Start has stored this callback through Initialize; before Start it is empty and cannot
        // be called.
        platform.initialized();
        for (auto& action : platform.mainThread) action();
    }

    void Frame(double seconds = 0) {
        // The clock moves before the update, so Update sees the new time. With the default of 0 it
        // takes in waiting events without any time passing.
        now += seconds;
        ads.Update();
    }

    void LoadNow() {
        // The flag is set before the event, so a readiness check made in answer to it already
        // finds the advertisement loaded.
        platform.Current().loaded = true;
        platform.Current().events.onLoaded();
        Frame();
    }

    static AdsSettings TestSettings() {
        AdsSettings settings;
        settings.rewardedAdUnitId = "unit";
        settings.testDeviceIds = {"device-1"};
        return settings;
    }

    FakeAdsPlatform platform;
    AdsSettings settings = TestSettings();
    double now = 100;
    // Declared after platform, settings and now, since members are built in this order and
    // RewardedAds takes the first two and reads the third through the lambda.
    RewardedAds ads{platform, settings, [this] { return now; }};
    std::vector<int> rewards;
};

TEST_F(RewardedAdsTest, RequestsAreChildDirectedRatedGAndNonPersonalised) {
    ASSERT_TRUE(platform.configuration.has_value());
    EXPECT_TRUE(platform.configuration->childDirected);
    EXPECT_EQ(platform.configuration->maxAdContentRating, MaxAdContentRating::G);
    EXPECT_EQ(platform.configuration->testDeviceIds, std::vector<std::string>{"device-1"});
    ASSERT_EQ(platform.ads.size(), 1u);  // the first load waited for the main thread
    EXPECT_EQ(platform.Current().request->extras, (std::map<std::string, std::string>{{"npa", "1"}}));
}

TEST_F(RewardedAdsTest, FailedLoadsWaitTwoToSixtyFourSecondsUntilOneSucceeds) {
    // The pause doubles up to 64 and stays there. With the clock at 100 the first failure sets the
    // retry for 102: nothing happens at 101.99, and a new advertisement is created at 102.
    const double pauses[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (double pause : pauses) {
        SCOPED_TRACE(pause);
        const size_t loadsBefore = platform.ads.size();
        platform.Current().events.onFailedToLoad(AdError{3, "no fill"});
        // Takes in the failure before time moves. Without this frame the pause would be counted
        // from the later clock.
        Frame();
        Frame(pause - 0.01);
        EXPECT_EQ(platform.ads.size(), loadsBefore);
        Frame(0.01);
        EXPECT_EQ(platform.ads.size(), loadsBefore + 1);
    }
    LoadNow();
    EXPECT_EQ(ads.RetryAttempt(), 0);
    // The success has reset the attempts, so a failed show starts again at the shortest pause, 2
    // seconds, and not at 64.
    platform.Current().events.onFailedToShow(AdError{4, "gone"});
    Frame();
    EXPECT_EQ(ads.RetryAt(), now + 2);
}

TEST_F(RewardedAdsTest, WatchedToTheEndGrantsFiftyOnceAfterClosing) {
    LoadNow();
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo();
    EXPECT_EQ(platform.Current().shows, 1);
    // Kept by reference because Current would answer the next advertisement once the close is
    // handled. Both closes are sent before another frame, while this one still exists.
    FakeRewardedAd& shown = platform.Current();
    shown.events.onUserEarnedReward(AdReward{"coins", 50});
    Frame();
    EXPECT_TRUE(rewards.empty());  // not before the close
    shown.events.onClosed();
    shown.events.onClosed();  // a platform that reports twice still pays once
    EXPECT_TRUE(rewards.empty());  // not on the platform's thread
    Frame();
    // A second frame would expose a reward paid again by a later update.
    Frame();
    EXPECT_EQ(rewards, std::vector<int>{50});
    EXPECT_EQ(platform.ads.size(), 2u);  // the next one is already loading
}

TEST_F(RewardedAdsTest, ClosingEarlyGrantsNothingAndLoadsTheNext) {
    LoadNow();
    ads.ShowRewardedVideo();
    platform.Current().events.onClosed();
    Frame();
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(platform.ads.size(), 2u);
    EXPECT_FALSE(ads.IsRewardedVideoReady());
}

TEST_F(RewardedAdsTest, NothingIsShownBeforeALoad) {
    ads.ShowRewardedVideo();
    EXPECT_EQ(platform.Current().shows, 0);
    ASSERT_TRUE(ads.GetReward().has_value());
    EXPECT_EQ(ads.GetReward()->amount, 50);
}

TEST_F(RewardedAdsTest, HandlersFromAnotherThreadOnlyReachTheNextFrame) {
    LoadNow();
    ads.ShowRewardedVideo();
    FakeRewardedAd& shown = platform.Current();
    std::thread platformThread([&] {
        shown.events.onUserEarnedReward(AdReward{"coins", 50});
        shown.events.onClosed();
    });
    // Joining first means both events have certainly been reported, so an empty reward list shows
    // that they wait for Update.
    platformThread.join();
    EXPECT_TRUE(rewards.empty());
    Frame();
    EXPECT_EQ(rewards, std::vector<int>{50});
}

// The real local platform with its own threads and a card the test closes.
TEST(LocalAdsPlatform, CardWatchedToTheEndPaysAndFailLoadsRetries) {
    AdsSettings settings;
    settings.rewardedAdUnitId = "unit";
    settings.loadSeconds = 0;
    LocalAdsPlatform platform(settings);
    std::optional<LocalAdsPlatform::Card> card;
    platform.SetCardPresenter([&](LocalAdsPlatform::Card shown) { card = std::move(shown); });
    // This clock never moves, so the retry due at 0 + 2 never starts and the attempt count can be
    // checked at 1.
    double now = 0;
    RewardedAds ads(platform, settings, [&] { return now; });
    std::vector<int> rewards;
    ads.OnRewarded.Subscribe([&](SafeInt amount) { rewards.push_back(amount.GetValue()); });
    ads.Start();

    // Lets the platform's threads finish, then updates the platform and then RewardedAds, so an
    // answer can pass through in one frame. The limit of 20 turns a missing answer into a failed
    // test instead of a hang.
    const auto frameUntil = [&](auto done) {
        for (int frame = 0; frame < 20 && !done(); ++frame) {
            platform.WaitIdle();
            platform.Update();
            ads.Update();
        }
        return done();
    };
    ASSERT_TRUE(frameUntil([&] { return ads.IsRewardedVideoReady(); }));
    ads.ShowRewardedVideo();
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->seconds, settings.cardSeconds);
    card->onEarned();
    card->onClosed();
    ASSERT_TRUE(frameUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, std::vector<int>{50});

    platform.SetFailLoads(true);
    // Expects the advertisement already asked for to become ready despite the new setting; the
    // failure is met by the load that follows its close.
    ASSERT_TRUE(frameUntil([&] { return ads.RetryAttempt() == 0 && ads.IsRewardedVideoReady(); }));
    ads.ShowRewardedVideo();
    // Closed without onEarned, so this only asks for the next load.
    card->onClosed();
    ASSERT_TRUE(frameUntil([&] { return ads.RetryAttempt() == 1; }));
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    EXPECT_EQ(ads.RetryAt(), now + 2);
}

TEST(LocalAdsPlatform, ServesOnlyChildDirectedNonPersonalisedRequests) {
    LocalAdsPlatform platform(AdsSettings{});
    AdRequest request;
    request.extras["npa"] = "1";
    EXPECT_FALSE(platform.IsRequestAllowed(request));  // no configuration yet
    platform.SetRequestConfiguration({true, MaxAdContentRating::G, {}});
    EXPECT_TRUE(platform.IsRequestAllowed(request));
    // Only the rating differs from the accepted configuration, so the refusal must come from it.
    platform.SetRequestConfiguration({true, MaxAdContentRating::PG, {}});
    EXPECT_FALSE(platform.IsRequestAllowed(request));
    // The accepted configuration is put back first, leaving the missing npa entry as the one
    // reason to refuse.
    platform.SetRequestConfiguration({true, MaxAdContentRating::G, {}});
    request.extras.clear();
    EXPECT_FALSE(platform.IsRequestAllowed(request));
}

}  // namespace
}  // namespace tessera::services
