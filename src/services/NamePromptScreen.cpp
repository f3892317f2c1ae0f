#include "services/NamePromptScreen.h"

#include <algorithm>
#include <string_view>

#include "engine/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "services/PlatformUi.h"
#include "services/Utf8.h"

namespace tessera::services {
namespace {

constexpr const char* KEY_ROWS[] = {"ABCDEFGHIJ", "KLMNOPQRS", "TUVWXYZ"};
constexpr engine::Color SHADE{0, 0, 0, 0.6f};
constexpr engine::Color FIELD{1, 1, 1, 1};

}  // namespace

NamePromptScreen* NamePromptScreen::Open(const std::vector<LocalPlayer>& knownPlayers,
                                         LocalGameServices::NameAnswer answer) {
    engine::BuildScope scope;
    const PlatformUi::Look& look = PlatformUi::GetLook();
    engine::GameObject* root = PlatformUi::CreateOverlay("NamePrompt", SHADE);
    auto* screen = root->AddComponent<NamePromptScreen>();
    screen->answer = std::move(answer);
    engine::GameObject* panel = PlatformUi::AddPanel(root, {900, 520})->GetGameObject();
    PlatformUi::AddLabel(panel, "Title", engine::Tr("WHO IS PLAYING?"), {0, 220}, {860, 50}, 36);

    const size_t shown = std::min(knownPlayers.size(), MAX_KNOWN_SHOWN);
    for (size_t i = 0; i < shown; ++i) {
        const std::string name = knownPlayers[i].name;
        const float x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * 175;
        PlatformUi::AddButton(panel, "Player", name, {x, 158}, {165, 54}, [screen, name] { screen->Choose(name); });
    }

    PlatformUi::AddBox(panel, "Field", {0, 88}, {440, 58}, FIELD);
    screen->typedLabel = PlatformUi::AddLabel(panel, "Typed", "", {0, 88}, {420, 54}, 32);

    float y = 18;
    for (std::string_view row : KEY_ROWS) {
        for (size_t i = 0; i < row.size(); ++i) {
            const char letter = row[i];
            const float x = (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * 76;
            PlatformUi::AddButton(panel, std::string("Key_") + letter, std::string(1, letter), {x, y}, {68, 56},
                                  [screen, letter] { screen->Type(std::string(1, letter)); });
        }
        y -= 64;
    }
    // Apart from the letters and in the colour of "no": it takes away.
    PlatformUi::AddButton(panel, "Erase", engine::Tr("DEL"), {350, y + 64}, {120, 56}, look.no, [screen] { screen->Erase(); });
    PlatformUi::AddButton(panel, "Cancel", engine::Tr("CANCEL"), {-150, -212}, {220, 64}, look.no,
                          [screen] { screen->Cancel(); });
    PlatformUi::AddButton(panel, "Ok", engine::Tr("OK"), {150, -212}, {220, 64}, look.yes, [screen] { screen->Confirm(); });
    return screen;
}

void NamePromptScreen::Type(std::string_view text) {
    // Whole characters only, and no control characters (a pasted line break).
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        const std::string_view character = text.substr(at, length);
        at += length;
        if (character.size() != length || !IsValidUtf8(character) || (length == 1 && (lead < 0x20 || lead == 0x7F)))
            continue;
        if (Letters() >= MAX_LETTERS) break;
        typed += character;
    }
    typedLabel->SetText(typed);
}

size_t NamePromptScreen::Letters() const {
    return static_cast<size_t>(std::count_if(typed.begin(), typed.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void NamePromptScreen::Erase() {
    if (typed.empty()) return;
    // The whole last character, however many bytes it takes.
    size_t end = typed.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) --end;
    typed.erase(end);
    typedLabel->SetText(typed);
}

void NamePromptScreen::Confirm() {
    if (!typed.empty()) Answer(typed);
}

void NamePromptScreen::Choose(const std::string& name) { Answer(name); }

void NamePromptScreen::Cancel() { Answer(std::nullopt); }

void NamePromptScreen::EngineUpdate() {
    if (PlatformUi::TakeBack(*this)) return Cancel();
    // A keyboard types as the keys on screen do.
    if (!engine::Input::TypedText().empty()) Type(engine::Input::TypedText());
    for (int i = engine::Input::EditKeyPresses(engine::EditKey::Backspace); i > 0; --i) Erase();
    if (engine::Input::EditKeyPresses(engine::EditKey::Enter) > 0) Confirm();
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
