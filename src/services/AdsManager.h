#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/RewardedAds.h"

namespace tessera::services {

// Keeps a rewarded advertisement ready for the free-coins offers and pays the
// coins, through OnRewarded, on the main thread once a watched one has closed.
class AdsManager : public core::Singleton<AdsManager> {
public:
    static inline engine::Event<SafeInt> OnRewarded;
    static inline engine::Event<bool> OnRewardedLoaded;

    // Configured with the scene; left empty, the running platform and its account.
    IAdsPlatform* adsPlatform = nullptr;
    std::string rewardedAdUnitId;

    void OnCreated() override;
    void OnEnable() override;
    void Start() override;

    void LoadRewardedAd();
    bool IsRewardedVideoReady() const;
    void ShowRewardedVideo();
    std::optional<AdReward> GetReward() const;

    // The retry state, for the settings screen and tests.
    const RewardedAds* Rewarded() const { return rewardedAds.get(); }

private:
    engine::Routine DeliverRewardsAsync();

    std::unique_ptr<RewardedAds> rewardedAds;
};

}  // namespace tessera::services
