#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "services/AdsPlatform.h"
#include "core/Constants.h"
#include "engine/Event.h"
#include "services/SafeInt.h"
#include "services/ServicesConfig.h"

namespace tessera::services {

// Keeps one rewarded advertisement loaded for a child audience, retries failed
// loads with growing pauses, and turns a finished viewing into OnRewarded: the
// logic of AdsManager without the engine around it. The platform's handlers
// only set atomic flags; everything else happens in Update() on the main thread.
class RewardedAds {
public:
    using Clock = std::function<double()>;  // seconds; only differences are used

    RewardedAds(IAdsPlatform& platform, AdsSettings settings, Clock clock);
    ~RewardedAds();
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    engine::Event<SafeInt> OnRewarded;          // once per viewing watched to the end, after it closed
    engine::Event<bool> OnRewardedLoaded;       // whether the loaded advertisement is ready

    // Child-directed, rated G, then the platform starts and the first load follows.
    void Start();
    // Once per frame on the main thread.
    void Update();

    void LoadRewardedAd();
    bool IsRewardedVideoReady() const;
    void ShowRewardedVideo();
    std::optional<AdReward> GetReward() const;

    int RetryAttempt() const { return retryRewardedVideoAttempt; }
    // When the next load is due after a failure, on the clock's scale.
    std::optional<double> RetryAt() const { return retryAt; }

    // 2, 4, 8, 16, 32, then 64 s for every later failure in a row.
    static double RetryPauseSeconds(int failuresInARow);

private:
    // Shared with the platform's threads: they may outlive the advertisement.
    struct Flags {
        std::atomic<bool> loaded{false};
        std::atomic<bool> failed{false};
        std::atomic<bool> isAdClosed{false};
        std::atomic<bool> isRewarded{false};
    };

    IAdsPlatform& platform;
    AdsSettings settings;
    Clock clock;
    std::unique_ptr<IRewardedAd> rewardedAd;
    std::shared_ptr<Flags> flags;
    int retryRewardedVideoAttempt = 0;
    std::optional<double> retryAt;
    std::shared_ptr<RewardedAds*> self;  // lets a late main-thread action find us gone
};

}  // namespace tessera::services
