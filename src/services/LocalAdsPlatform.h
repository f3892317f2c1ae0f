#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/StoppableThread.h"
#include "services/AdsPlatform.h"
#include "services/ServicesConfig.h"

namespace tessera::services {

// The advertising platform of this computer: the "advertisement" is a short
// card of our own with a countdown and a close control. No network, no
// tracking, nothing personalised. Like a real platform it answers loads from
// a thread of its own, so the game's handling of that stays honest.
class LocalAdsPlatform final : public IAdsPlatform {
public:
    // What the card screen gets: it calls onEarned when the countdown has run
    // out and onClosed when the child closes the card (early or not).
    struct Card {
        double seconds = 5.0;
        std::function<void()> onEarned;
        std::function<void()> onClosed;
    };
    using CardPresenter = std::function<void(Card card)>;

    explicit LocalAdsPlatform(AdsSettings settings);
    ~LocalAdsPlatform() override;

    void SetCardPresenter(CardPresenter presenter);
    // Every later load fails: shows the "not available" path and the retry pauses.
    void SetFailLoads(bool fail);

    // Once per frame on the main thread: runs what RunOnMainThread queued.
    void Update();
    // Returns once the start and every load asked so far have answered from
    // their threads, so a test steps frames instead of waiting on the clock.
    void WaitIdle();

    std::optional<RequestConfiguration> Configuration() const;
    std::optional<AdRequest> LastRequest() const;

    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onComplete) override;
    void RunOnMainThread(std::function<void()> action) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // Whether a request may be served: only child-directed, rated G, non-personalised.
    bool IsRequestAllowed(const AdRequest& request) const;

private:
    friend class LocalRewardedAd;
    struct Shared;

    std::shared_ptr<Shared> shared;
    engine::StoppableThread initializer;
};

}  // namespace tessera::services
