/*
 * Connects the progress kept by GameProgress to the running app. OnCreated chooses the storage
 * service, passes the object's own events on to the static ones and starts from first-run records.
 * OnEnable then listens for finished loads, finished saves and rewarded ads, and OnDisable undoes
 * exactly that. TakeSaveProblemMessage is polled from outside and turns collected problems into
 * one text.
 */
#include "services/GameDataManager.h"

#include <cctype>

#include "engine/Language.h"
#include "engine/DataNotices.h"
#include "engine/Prefs.h"
#include "services/AdsManager.h"
#include "services/PlatformServices.h"

namespace tessera::services {

void GameDataManager::OnCreated() {
    if (!gameServices) {
        if (PlatformServices* running = PlatformServices::Current()) gameServices = &running->GameServices();
    }
    SetCloud(gameServices);
    Loaded.Subscribe([] { OnGameDataLoaded.Invoke(); });
    CoinsChanged.Subscribe([](SafeInt change) { OnCoinBalanceChanged.Invoke(change); });
    ResetToDefaults();
    // ResetToDefaults raises no event itself, so listeners are told here that the first-run
    // records are in place.
    OnGameDataLoaded.Invoke();
}

void GameDataManager::OnEnable() {
    // A second copy is on its way out: it must not hear loads or rewards (the
    // coins would be added twice).
    if (Instance() != this) return;
    if (gameServices) {
        gameServices->OnLoadComplete.Subscribe(this, &GameDataManager::OnCloudLoadComplete);
        gameServices->OnSaveComplete.Subscribe([this] { CheckStorage(); }, this);
        // `gameServices` is public and may point elsewhere by the time of OnDisable; this
        // remembers the object that was really subscribed to.
        listenedTo = gameServices;
    }
    AdsManager::OnRewarded.Subscribe([this](SafeInt count) { AddCoins(count); }, this);
}

void GameDataManager::OnDisable() {
    if (listenedTo) {
        listenedTo->OnLoadComplete.Unsubscribe(this);
        listenedTo->OnSaveComplete.Unsubscribe(this);
    }
    listenedTo = nullptr;
    AdsManager::OnRewarded.Unsubscribe(this);
}

void GameDataManager::UnlockNextLevel(LevelMode mode) {
    // Calling an empty std::function throws, so this does nothing until the app has set it.
    if (currentBoardIndex) UnlockNextLevel(mode, currentBoardIndex());
}

void GameDataManager::OnCloudLoadComplete(bool success) { LoadCloudData(success); }

std::optional<std::string> GameDataManager::TakeSaveProblemMessage() {
    std::string message;
    if (!saveProblemShown) {
        // Progress comes first, then preferences, then pictures. Only the first reason found is
        // shown, because the flag closes this branch for the rest of the run.
        std::optional<std::string> why = SaveProblem();
        if (!why) why = engine::Prefs::SaveProblem();
        if (!why) why = engine::DataNotices::TakeSaveFailure();  // the pictures' files and stars
        if (why && !why->empty()) {
            saveProblemShown = true;
            (*why)[0] = static_cast<char>(std::toupper(static_cast<unsigned char>((*why)[0])));
            message = engine::Tr("PROGRESS CANNOT BE SAVED.") + " " + *why + ".";
        }
    }
    // Every file set aside this run, each said once, where a parent sees it.
    const std::vector<std::string> aside = engine::DataNotices::TakeKeptAside();
    // Outside the flag on purpose: files set aside later in the run still get their message.
    if (!aside.empty()) {
        if (!message.empty()) message += " ";
        message += engine::Tr("A FILE THAT COULD NOT BE READ WAS KEPT ASIDE:");
        for (const std::string& line : aside) message += " " + line + ".";
    }
    if (message.empty()) return std::nullopt;
    return message;
}

}  // namespace tessera::services
