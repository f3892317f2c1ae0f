/*
 * Plays an advertising network inside the process: a load is judged against the request rules,
 * answered from a thread after a delay, and shown through the card presenter. The platform and its
 * advertisements hold one Shared block by shared_ptr, so an advertisement can outlive the
 * platform. The configuration must be set before a load, or that load is refused. Start and load
 * handlers run on the answering thread; what they pass to RunOnMainThread waits until Update runs
 * it.
 */
#include "services/LocalAdsPlatform.h"

#include <atomic>
#include <condition_variable>

namespace tessera::services {

// State the platform shares with its advertisements and their threads.
struct LocalAdsPlatform::Shared {
    // Guards the fields below. Callbacks are copied or swapped out under it and called after it is
    // released, so they may call back into the platform.
    mutable std::mutex mutex;
    AdsSettings settings;
    bool failLoads = false;
    std::optional<RequestConfiguration> configuration;
    std::optional<AdRequest> lastRequest;
    CardPresenter presenter;
    std::vector<std::function<void()>> mainThreadActions;
    int answering = 0;  // threads started that have not answered yet
    std::condition_variable answered;

    // Counts a thread from its start until it has answered (or was stopped).
    class Answering {
    public:
        // The count goes up in the caller's thread, before the new thread starts, so a WaitIdle
        // right after Load or Initialize already waits for it.
        explicit Answering(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {
            std::lock_guard lock(this->shared->mutex);
            ++this->shared->answering;
        }
        // A moved-from object has a null shared, which the destructor skips, so a thread is
        // counted down once however often its object moves.
        Answering(Answering&&) = default;
        ~Answering() {
            if (!shared) return;
            {
                std::lock_guard lock(shared->mutex);
                --shared->answering;
            }
            shared->answered.notify_all();
        }

    private:
        std::shared_ptr<Shared> shared;
    };
};

namespace {

constexpr int ERROR_NO_FILL = 3;
constexpr int ERROR_NOT_READY = 4;

}  // namespace

class LocalRewardedAd final : public IRewardedAd {
public:
    LocalRewardedAd(std::shared_ptr<LocalAdsPlatform::Shared> shared) : shared(std::move(shared)) {}
    // The loader thread is stopped and joined before the events go away.
    ~LocalRewardedAd() override { loader = engine::StoppableThread(); }

    void Subscribe(Events newEvents) override { events = std::move(newEvents); }

    void Load(const AdRequest& request) override {
        bool allowed = false;
        double seconds = 0;
        {
            std::lock_guard lock(shared->mutex);
            shared->lastRequest = request;
            // Decided at the time of the call: a later SetFailLoads or configuration change does
            // not alter a load already under way.
            allowed = !shared->failLoads && IsAllowed(*shared, request);
            seconds = shared->settings.loadSeconds;
        }
        auto answering = std::make_shared<LocalAdsPlatform::Shared::Answering>(shared);
        loader = engine::StoppableThread([this, allowed, seconds, answering](engine::StopToken stop) {
            // Moved into the thread's own scope, so the count drops when this function returns,
            // after the handler has run, even while copies of the shared_ptr live on.
            const auto done = std::move(*answering);
            stop.SleepFor(seconds);
            // A stopped load calls no handler, yet still counts as answered when done goes out of
            // scope.
            if (stop.StopRequested()) return;
            if (allowed) {
                // Set before the handler runs, so onLoaded already finds IsLoaded true.
                loaded = true;
                if (events.onLoaded) events.onLoaded();
            } else if (events.onFailedToLoad) {
                events.onFailedToLoad(AdError{ERROR_NO_FILL, "no advertisement for this request"});
            }
        });
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        LocalAdsPlatform::CardPresenter presenter;
        LocalAdsPlatform::Card card;
        {
            std::lock_guard lock(shared->mutex);
            presenter = shared->presenter;
            card.seconds = shared->settings.cardSeconds;
        }
        // The exchange tests and clears the flag in one atomic step, so one load gives one
        // showing: a second Show reports ERROR_NOT_READY until another load succeeds.
        if (!loaded.exchange(false) || !presenter) {
            if (events.onFailedToShow) events.onFailedToShow(AdError{ERROR_NOT_READY, "nothing to show"});
            return;
        }
        // GetRewardItem locks the mutex itself, and the mutex is not recursive, so this call has
        // to stay outside the locked block above.
        const AdReward reward = GetRewardItem();
        // The card may outlive this advertisement; it keeps its own copies.
        auto onEarned = events.onUserEarnedReward;
        card.onEarned = [onEarned, reward] {
            if (onEarned) onEarned(reward);
        };
        card.onClosed = events.onClosed;
        presenter(std::move(card));
    }

    AdReward GetRewardItem() const override {
        std::lock_guard lock(shared->mutex);
        return AdReward{shared->settings.rewardType, shared->settings.rewardAmount};
    }

    // Takes no lock of its own; Load and IsRequestAllowed call it with the mutex held. A missing
    // configuration refuses everything, and so does an absent npa entry or one with a value other
    // than "1".
    static bool IsAllowed(const LocalAdsPlatform::Shared& shared, const AdRequest& request) {
        const auto npa = request.extras.find("npa");
        return shared.configuration && shared.configuration->childDirected &&
               shared.configuration->maxAdContentRating == MaxAdContentRating::G && npa != request.extras.end() &&
               npa->second == "1";
    }

private:
    std::shared_ptr<LocalAdsPlatform::Shared> shared;
    Events events;
    std::atomic<bool> loaded{false};
    engine::StoppableThread loader;  // last member: stops first
};

LocalAdsPlatform::LocalAdsPlatform(AdsSettings settings) : shared(std::make_shared<Shared>()) {
    shared->failLoads = settings.failLoads;
    shared->settings = std::move(settings);
}

LocalAdsPlatform::~LocalAdsPlatform() = default;

void LocalAdsPlatform::SetCardPresenter(CardPresenter presenter) {
    std::lock_guard lock(shared->mutex);
    shared->presenter = std::move(presenter);
}

void LocalAdsPlatform::SetFailLoads(bool fail) {
    std::lock_guard lock(shared->mutex);
    shared->failLoads = fail;
}

void LocalAdsPlatform::Update() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(shared->mutex);
        // Swapping empties the queue and lets the actions run unlocked; an action that calls
        // RunOnMainThread queues for the next Update instead of deadlocking.
        actions.swap(shared->mainThreadActions);
    }
    for (auto& action : actions) action();
}

// Handlers have returned by then, but work they queued for the main thread still needs an Update.
void LocalAdsPlatform::WaitIdle() {
    std::unique_lock lock(shared->mutex);
    shared->answered.wait(lock, [&] { return shared->answering == 0; });
}

std::optional<RequestConfiguration> LocalAdsPlatform::Configuration() const {
    std::lock_guard lock(shared->mutex);
    return shared->configuration;
}

std::optional<AdRequest> LocalAdsPlatform::LastRequest() const {
    std::lock_guard lock(shared->mutex);
    return shared->lastRequest;
}

void LocalAdsPlatform::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(shared->mutex);
    shared->configuration = configuration;
}

void LocalAdsPlatform::Initialize(std::function<void()> onComplete) {
    // Answered from another thread, as a real platform does.
    auto answering = std::make_shared<Shared::Answering>(shared);
    initializer = engine::StoppableThread([onComplete = std::move(onComplete), answering] {
        const auto done = std::move(*answering);
        if (onComplete) onComplete();
    });
}

void LocalAdsPlatform::RunOnMainThread(std::function<void()> action) {
    std::lock_guard lock(shared->mutex);
    shared->mainThreadActions.push_back(std::move(action));
}

std::unique_ptr<IRewardedAd> LocalAdsPlatform::CreateRewardedAd(const std::string& adUnitId) {
    std::lock_guard lock(shared->mutex);
    // An id other than the configured one gives null, so callers have to check the result.
    if (adUnitId != shared->settings.rewardedAdUnitId) return nullptr;
    return std::make_unique<LocalRewardedAd>(shared);
}

bool LocalAdsPlatform::IsRequestAllowed(const AdRequest& request) const {
    std::lock_guard lock(shared->mutex);
    return LocalRewardedAd::IsAllowed(*shared, request);
}

}  // namespace tessera::services
