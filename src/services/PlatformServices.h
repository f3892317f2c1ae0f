#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/LocalAdsPlatform.h"
#include "services/LocalGameServices.h"
#include "services/ServicesConfig.h"

namespace tessera::services {

// The two platforms of this computer and their configuration, made once by the
// app. GameDataManager and AdsManager use the running one unless a scene
// configures them otherwise.
//
//   auto platform = ...;                         // knows the data folder
//   std::string error;
//   auto services = PlatformServices::Create({platform->DataDir(),
//       platform->AssetsDir() + "/config/services.json", failAdLoads}, error);
//   engine::Engine engine(std::move(platform));  // made after, so destroyed before
//   services->Start();                           // from the first scene's builder
class PlatformServices {
public:
    struct Options {
        std::filesystem::path dataDir;     // holds cloud.sqlite
        std::filesystem::path configFile;  // assets/config/services.json
        bool failAdLoads = false;          // the command line's way to see failed loads
    };

    // None, with the reason in `error`, when the configuration cannot be read.
    static std::unique_ptr<PlatformServices> Create(const Options& options, std::string& error);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The one made last and still alive, or none.
    static PlatformServices* Current();

    const ServicesConfig& Config() const { return config; }
    LocalGameServices& GameServices() { return gameServices; }
    LocalAdsPlatform& Ads() { return ads; }

    // Needs the running engine: adds the persistent object that drives both
    // platforms every frame, then the game-services platform reports its start.
    void Start();
    // Both platforms' main-thread work; the persistent object calls it every frame.
    void Update();
    // Returns once both platforms' threads have done what was asked so far:
    // a test runs a frame after it and needs no clock.
    void WaitIdle();

private:
    PlatformServices(ServicesConfig config, const Options& options);

    ServicesConfig config;
    LocalGameServices gameServices;
    LocalAdsPlatform ads;
    bool started = false;
};

}  // namespace tessera::services
