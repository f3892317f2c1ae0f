#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessera::services {

// Content ratings an advertising request can be capped at.
enum class MaxAdContentRating { G, PG, T, MA };

struct RequestConfiguration {
    bool childDirected = false;  // treat every request as aimed at a child
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::MA;
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::map<std::string, std::string> extras;  // "npa" = "1": nothing personalised
};

struct AdReward {
    std::string type;
    int64_t amount = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

// One rewarded advertisement. Its events may arrive on any thread.
class IRewardedAd {
public:
    struct Events {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onFailedToLoad;
        std::function<void(const AdError&)> onFailedToShow;
        std::function<void()> onClosed;
        std::function<void(const AdReward&)> onUserEarnedReward;
    };

    virtual ~IRewardedAd() = default;
    // Set before Load; the handlers must stay callable from any thread.
    virtual void Subscribe(Events events) = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual AdReward GetRewardItem() const = 0;
};

// The advertising platform: only what the game calls.
class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // onComplete may run on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Runs the action on the main thread at the next frame.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace tessera::services
