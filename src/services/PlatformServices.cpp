/*
 * Builds the ads and game-services platforms from one configuration file and ties them to the
 * game. Create loads the file and constructs the object, the constructor publishes it to Current()
 * and LeaderboardsManager, and Start hands over the screens and adds the object that drives
 * Update. The destructor takes the shared pointers back.
 */
#include "services/PlatformServices.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/LeaderboardScreen.h"
#include "services/LeaderboardsManager.h"
#include "services/NamePromptScreen.h"
#include "services/PlatformServicesHost.h"
#include "services/ProgressRandom.h"
#include "services/RewardedCardScreen.h"

namespace tessera::services {
namespace {

PlatformServices* current = nullptr;

}  // namespace

std::unique_ptr<PlatformServices> PlatformServices::Create(const Options& options, std::string& error) {
    ServicesConfigResult loaded = ServicesConfig::Load(options.configFile);
    if (!loaded.config) {
        error = loaded.error;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PlatformServices>(new PlatformServices(std::move(*loaded.config), options));
}

// Both platforms are built from the member config, not from newConfig, which is already moved
// from; this relies on config being declared before them in the class.
PlatformServices::PlatformServices(ServicesConfig newConfig, const Options& options)
    : config(std::move(newConfig)), gameServices(options.dataDir, config.gameServices, LocalGameServices::Saving::OnWorker), ads(config.advertising) {
    if (options.failAdLoads) ads.SetFailLoads(true);
    LeaderboardsManager::Configure(&gameServices, &config.gameServices);
    current = this;
}

PlatformServices::~PlatformServices() {
    // Once a newer object has been made, the shared pointers belong to it, so an older one going
    // away must leave them alone.
    if (current != this) return;
    current = nullptr;
    LeaderboardsManager::Configure(nullptr, nullptr);
    ProgressRandom::SetSource(nullptr);
}

PlatformServices* PlatformServices::Current() { return current; }

void PlatformServices::Start() {
    if (started) return;
    started = true;
    // Masks and markers come from the game's shared random source from now on.
    ProgressRandom::SetSource([](int minInclusive, int maxExclusive) {
        return engine::Random::Range(minInclusive, maxExclusive);
    });
    engine::GameObject* host = engine::GameObject::Create("PlatformServices");
    host->AddComponent<PlatformServicesHost>();
    host->MarkPersistent();
    // The platforms' own screens, over the game.
    gameServices.SetNamePrompt([](const std::vector<LocalPlayer>& known, LocalGameServices::NameAnswer answer) {
        NamePromptScreen::Open(known, std::move(answer));
    });
    gameServices.SetLeaderboardScreen(
        [](const std::string&, std::vector<LeaderboardRow> rows) { LeaderboardScreen::Open(rows); });
    ads.SetCardPresenter([](LocalAdsPlatform::Card card) { RewardedCardScreen::Open(std::move(card)); });
    gameServices.Start();
}

void PlatformServices::Update() {
    ads.Update();
    gameServices.Update();
}

void PlatformServices::WaitIdle() {
    ads.WaitIdle();
    // Completion handlers still wait for the next Update().
    gameServices.WaitForSaves();
}

}  // namespace tessera::services
