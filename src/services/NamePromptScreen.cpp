#include "services/NamePromptScreen.h"

#include <algorithm>
#include <string_view>

#include "engine/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "services/PlatformUi.h"

namespace tessera::services {
namespace {

constexpr const char* KEY_ROWS[] = {"ABCDEFGHIJ", "KLMNOPQRS", "TUVWXYZ"};
constexpr engine::Color SHADE{0, 0, 0, 0.6f};
constexpr engine::Color PANEL{0.97f, 0.96f, 0.92f, 1};
constexpr engine::Color FIELD{1, 1, 1, 1};

}  // namespace

NamePromptScreen* NamePromptScreen::Open(const std::vector<LocalPlayer>& knownPlayers,
                                         LocalGameServices::NameAnswer answer) {
    engine::BuildScope scope;
    engine::GameObject* root = PlatformUi::CreateOverlay("NamePrompt", SHADE);
    auto* screen = root->AddComponent<NamePromptScreen>();
    screen->answer = std::move(answer);
    engine::GameObject* panel = PlatformUi::AddBox(root, "Panel", {0, 0}, {900, 520}, PANEL)->GetGameObject();
    PlatformUi::AddLabel(panel, "Title", engine::Tr("WHO IS PLAYING?"), {0, 225}, {860, 50}, 36);

    const size_t shown = std::min(knownPlayers.size(), MAX_KNOWN_SHOWN);
    for (size_t i = 0; i < shown; ++i) {
        const std::string name = knownPlayers[i].name;
        const float x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * 175;
        PlatformUi::AddButton(panel, "Player", name, {x, 160}, {165, 50}, [screen, name] { screen->Choose(name); });
    }

    PlatformUi::AddBox(panel, "Field", {0, 90}, {420, 54}, FIELD);
    screen->typedLabel = PlatformUi::AddLabel(panel, "Typed", "", {0, 90}, {400, 50}, 32);

    float y = 20;
    for (std::string_view row : KEY_ROWS) {
        for (size_t i = 0; i < row.size(); ++i) {
            const char letter = row[i];
            const float x = (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * 80;
            PlatformUi::AddButton(panel, std::string("Key_") + letter, std::string(1, letter), {x, y}, {70, 54},
                                  [screen, letter] { screen->Type(letter); });
        }
        y -= 64;
    }
    PlatformUi::AddButton(panel, "Erase", engine::Tr("DEL"), {320, y + 64}, {110, 54}, [screen] { screen->Erase(); });
    PlatformUi::AddButton(panel, "Cancel", engine::Tr("CANCEL"), {-150, -215}, {220, 60}, [screen] { screen->Cancel(); });
    PlatformUi::AddButton(panel, "Ok", engine::Tr("OK"), {150, -215}, {220, 60}, [screen] { screen->Confirm(); });
    return screen;
}

void NamePromptScreen::Type(char letter) {
    if (typed.size() >= MAX_LETTERS) return;
    typed += letter;
    typedLabel->SetText(typed);
}

void NamePromptScreen::Erase() {
    if (typed.empty()) return;
    typed.pop_back();
    typedLabel->SetText(typed);
}

void NamePromptScreen::Confirm() {
    if (!typed.empty()) Answer(typed);
}

void NamePromptScreen::Choose(const std::string& name) { Answer(name); }

void NamePromptScreen::Cancel() { Answer(std::nullopt); }

void NamePromptScreen::EngineUpdate() {
    if (PlatformUi::TakeBack(*this)) Cancel();
}

void NamePromptScreen::OnDestroy() { Answer(std::nullopt); }

void NamePromptScreen::Answer(std::optional<std::string> name) {
    if (!answer) return;
    // Taken first: whatever the answer sets off, this screen answers once.
    LocalGameServices::NameAnswer once = std::move(answer);
    answer = nullptr;
    engine::Destroy(GetGameObject());
    once(std::move(name));
}

}  // namespace tessera::services
