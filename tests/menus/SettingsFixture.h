#pragma once
// A home screen stand-in on the headless platform: the screen base with its
// dialog layers, a settings button, the progress store, and the settings and
// profile templates. The tests press through the UI's own path.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "../ui/UiTestScene.h"
#include "engine/Templates.h"
#include "menus/ProfileTemplates.h"
#include "menus/SettingsDialog.h"
#include "menus/SettingsDialogTemplate.h"
#include "services/GameDataManager.h"
#include "ui/BaseUI.h"
#include "ui/DialogTemplates.h"
#include "ui/UiKit.h"

namespace menustest {

class MenusScene : public uitest::UiScene {
protected:
    explicit MenusScene(tessera::services::IGameServices* cloud = nullptr) {
        ui::RegisterDialogTemplates();
        menus::RegisterSettingsDialogTemplate();
        menus::RegisterProfileTemplates();
        engine::BuildScope scope;
        auto* data = engine::GameObject::Create("GameDataManager");
        progress = data->AddComponent<tessera::services::GameDataManager>();
        progress->gameServices = cloud;
        screen = canvas->AddComponent<ui::BaseUI>();
        settingsButton = ui::UiKit::AddButton("SettingsButton", canvas, {0, 0}, {70, 70}, {96, 96},
                                              ui::UiKit::BLUE, "sprites/ui/settings.svg");
        ui::UiKit::AddDialogLayers(screen, canvas);
        settingsButton->onButtonPressed.Subscribe([this] { menus::SettingsDialog::Open(screen, settingsButton); });
    }

    // The dialog of that class on the screen, if one is open.
    template <class T>
    T* OpenDialog() const {
        engine::GameObject* panel = screen->parentPanel->GetGameObject();
        for (int i = 0; i < panel->ChildCount(); ++i)
            if (auto* d = panel->Child(i)->GetComponent<T>(); d && !panel->Child(i)->IsDestroyed()) return d;
        return nullptr;
    }

    // Taps the settings button and waits until the dialog has come to rest.
    menus::SettingsDialog* OpenSettings() {
        Tap(settingsButton->GetGameObject());
        RunUntilTime(engine::Time::Now() + 1.2f);
        return OpenDialog<menus::SettingsDialog>();
    }

    bool ShadeShown() const { return screen->shadePanel->GetGameObject()->ActiveInHierarchy(); }

    std::string PrefsFileText() const {
        std::ifstream in(std::filesystem::path(platform->DataDir()) / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void Walk(engine::GameObject* object, const std::function<void(engine::GameObject*)>& visit) {
        visit(object);
        for (int i = 0; i < object->ChildCount(); ++i) Walk(object->Child(i), visit);
    }

    tessera::services::GameDataManager* progress = nullptr;
    ui::BaseUI* screen = nullptr;
    ui::Button* settingsButton = nullptr;
};

}  // namespace menustest
