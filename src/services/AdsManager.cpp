/*
 * Connects the scene to RewardedAds, which does the advertising work. OnCreated picks the platform
 * and settings and builds it, and the later calls depend on that. Without a platform it stays
 * null, and requests do nothing or report no advertisement and no reward.
 */
#include "services/AdsManager.h"

#include "engine/Time.h"
#include "services/PlatformServices.h"

namespace tessera::services {

void AdsManager::OnCreated() {
    AdsSettings settings;
    if (PlatformServices* running = PlatformServices::Current()) {
        if (!adsPlatform) adsPlatform = &running->Ads();
        settings = running->Config().advertising;
    }
    // An id set with the scene wins over the platform's configuration; the field then holds the id
    // in use.
    if (!rewardedAdUnitId.empty()) settings.rewardedAdUnitId = rewardedAdUnitId;
    rewardedAdUnitId = settings.rewardedAdUnitId;
    if (!adsPlatform) return;  // no advertising here: nothing is ever ready

    // Game time: retry pauses stand still while the game is in the background.
    rewardedAds = std::make_unique<RewardedAds>(*adsPlatform, settings, [] { return double{engine::Time::Now()}; });
    rewardedAds->OnRewarded.Subscribe([](SafeInt count) { OnRewarded.Invoke(count); });
    rewardedAds->OnRewardedLoaded.Subscribe([](bool ready) { OnRewardedLoaded.Invoke(ready); });
}

// Only the current singleton instance runs the delivery loop, so a duplicate cannot deliver too.
void AdsManager::OnEnable() {
    if (Instance() == this && rewardedAds) StartRoutine(DeliverRewardsAsync());
}

void AdsManager::Start() {
    if (Instance() == this && rewardedAds) rewardedAds->Start();
}

// Endless, one update per frame, and relies on OnEnable having checked rewardedAds.
engine::Routine AdsManager::DeliverRewardsAsync() {
    for (;;) {
        co_await engine::NextFrame{};
        rewardedAds->Update();
    }
}

void AdsManager::LoadRewardedAd() {
    if (rewardedAds) rewardedAds->LoadRewardedAd();
}

bool AdsManager::IsRewardedVideoReady() const { return rewardedAds && rewardedAds->IsRewardedVideoReady(); }

void AdsManager::ShowRewardedVideo() {
    if (rewardedAds) rewardedAds->ShowRewardedVideo();
}

std::optional<AdReward> AdsManager::GetReward() const {
    return rewardedAds ? rewardedAds->GetReward() : std::nullopt;
}

}  // namespace tessera::services
