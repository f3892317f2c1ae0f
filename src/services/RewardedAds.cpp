/*
 * Runs the cycle of loading, showing and rewarding one advertisement at a time. Start configures
 * the platform and asks for the first load; the advertisement's events then set flags, which
 * Update takes and clears once per frame. A failure sets a time for the next try, and a close
 * starts the next load and pays out if the reward was earned. Each load gets fresh flags, so late
 * events of an old advertisement cannot disturb the new one.
 */
#include "services/RewardedAds.h"

#include <algorithm>
#include <cmath>

namespace tessera::services {

RewardedAds::RewardedAds(IAdsPlatform& platform, AdsSettings settings, Clock clock)
    : platform(platform), settings(std::move(settings)), clock(std::move(clock)),
      self(std::make_shared<RewardedAds*>(this)) {}

// Actions still waiting hold a weak pointer to self; clearing it as well covers one that has
// already locked it.
RewardedAds::~RewardedAds() { *self = nullptr; }

double RewardedAds::RetryPauseSeconds(int failuresInARow) {
    // Two to the power of the clamped count: 3 failures give 8 s, and 9 count as 6 and give 64 s.
    return std::ldexp(1.0, std::clamp(failuresInARow, 1, 6));
}

void RewardedAds::Start() {
    RequestConfiguration configuration;
    configuration.childDirected = true;
    configuration.maxAdContentRating = MaxAdContentRating::G;
    configuration.testDeviceIds = settings.testDeviceIds;
    platform.SetRequestConfiguration(configuration);

    std::weak_ptr<RewardedAds*> weakSelf = self;
    IAdsPlatform* target = &platform;
    platform.Initialize([weakSelf, target] {
        // The load touches members that have no lock, so it is moved to the main thread whichever
        // thread reports the start. The platform is captured by plain pointer and must outlive
        // this callback.
        target->RunOnMainThread([weakSelf] {
            if (const auto alive = weakSelf.lock(); alive && *alive) (*alive)->LoadRewardedAd();
        });
    });
}

void RewardedAds::LoadRewardedAd() {
    // Drops a pending retry, or Update would load again as soon as it came due.
    retryAt.reset();
    // The old advertisement's threads keep its own flags; nothing they set reaches the new one.
    flags = std::make_shared<Flags>();
    rewardedAd = platform.CreateRewardedAd(settings.rewardedAdUnitId);
    if (!rewardedAd) {
        // Goes through the same flag as a failed load, so Update plans a retry for this too.
        flags->failed = true;
        return;
    }
    std::shared_ptr<Flags> shared = flags;
    IRewardedAd::Events events;
    events.onUserEarnedReward = [shared](const AdReward&) { shared->isRewarded = true; };
    events.onLoaded = [shared] { shared->loaded = true; };
    events.onClosed = [shared] { shared->isAdClosed = true; };
    events.onFailedToLoad = [shared](const AdError&) { shared->failed = true; };
    events.onFailedToShow = [shared](const AdError&) { shared->failed = true; };
    // Subscribed before Load, so an event raised during the call is not missed.
    rewardedAd->Subscribe(std::move(events));

    AdRequest request;
    request.extras.emplace("npa", "1");
    rewardedAd->Load(request);
}

bool RewardedAds::IsRewardedVideoReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

void RewardedAds::ShowRewardedVideo() {
    if (!IsRewardedVideoReady()) return;
    flags->isRewarded = false;  // only this viewing can earn the coins
    rewardedAd->Show();
}

std::optional<AdReward> RewardedAds::GetReward() const {
    if (!rewardedAd) return std::nullopt;
    return rewardedAd->GetRewardItem();
}

void RewardedAds::Update() {
    if (!flags) return;
    // LoadRewardedAd below replaces the member, so this copy keeps the close and reward of the old
    // advertisement readable.
    const std::shared_ptr<Flags> current = flags;

    if (current->failed.exchange(false)) {
        ++retryRewardedVideoAttempt;
        // A first failure at clock 10 sets the retry for 12; a second in a row waits 4 s.
        retryAt = clock() + RetryPauseSeconds(retryRewardedVideoAttempt);
    }
    if (current->loaded.exchange(false)) {
        retryRewardedVideoAttempt = 0;
        OnRewardedLoaded.Invoke(IsRewardedVideoReady());
    }
    if (retryAt && clock() >= *retryAt) LoadRewardedAd();

    if (current->isAdClosed.exchange(false)) {
        // The reward waits for the close, and clearing the flag keeps it from being paid twice.
        const bool rewarded = current->isRewarded.exchange(false);
        LoadRewardedAd();  // the next one starts loading as soon as this one has closed
        if (rewarded) OnRewarded.Invoke(SafeInt(core::Constants::REWARD_COINS));
    }
}

}  // namespace tessera::services
