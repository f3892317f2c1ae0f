#include "app/RunServices.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "services/AdsManager.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "ui/Level.h"

namespace app {

void AddRunServices() {
    using namespace tessera::services;
    // Hooks wait for the scope's end, so the components are persistent before they wake.
    engine::BuildScope scope;
    if (PlatformServices* services = PlatformServices::Current()) services->Start();
    GameDataManager::currentBoardIndex = [] {
        const ui::Level* level = ui::Level::Instance();
        return level ? level->BoardIndex() : -1;
    };
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>()->isPersistant = true;
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>()->isPersistant = true;
}

}  // namespace app
