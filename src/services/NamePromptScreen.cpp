#include "services/NamePromptScreen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "services/PlatformUi.h"
#include "services/Utf8.h"

namespace tessera::services {
namespace {

// The letter keys stand between the name field and the answer buttons.
constexpr float KEYS_TOP = 48, KEYS_HEIGHT = 196, KEYS_WIDTH = 860;

// The shown language's letters, one UTF-8 character each.
std::vector<std::string> Alphabet() {
    // TRANSLATORS: the letter keys of the name prompt: every capital letter of your alphabet, in its
    // order, written together without spaces (keep A-Z where names are typed in Latin letters).
    const std::string letters = engine::Tr("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::vector<std::string> out;
    for (std::string_view letter : Utf8Characters(letters))
        if (letter != " " && IsValidUtf8(letter)) out.emplace_back(letter);
    return out;
}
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

    // As many rows as the alphabet needs (Slovak has 43 keys), the erase key
    // taking two places at the end of the last; read right to left, rows start on the right.
    const std::vector<std::string> letters = Alphabet();
    const size_t rows = letters.size() <= 30 ? 3 : letters.size() <= 44 ? 4 : 5;
    const size_t columns = (letters.size() + 2 + rows - 1) / rows;
    const float pitchX = std::min(76.0f, KEYS_WIDTH / static_cast<float>(columns));
    const float pitchY = std::min(64.0f, KEYS_HEIGHT / static_cast<float>(rows));
    const engine::Vec2 key{pitchX - 8, pitchY - 8};
    const float side = engine::Language::RightToLeft() ? -1.0f : 1.0f;
    auto placeOf = [&](size_t slot) {
        const size_t row = slot / columns, column = slot % columns;
        return engine::Vec2{side * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitchX,
                            KEYS_TOP - pitchY * (static_cast<float>(row) + 0.5f)};
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string letter = letters[i];
        PlatformUi::AddButton(panel, "Key_" + letter, letter, placeOf(i), key,
                              [screen, letter] { screen->Type(letter); });
    }
    // Apart from the letters and in the colour of "no": it takes away.
    const size_t eraseSlot = rows * columns - 2;
    const engine::Vec2 erase = (placeOf(eraseSlot) + placeOf(eraseSlot + 1)) * 0.5f;
    PlatformUi::AddButton(panel, "Erase", engine::Tr("DEL"), erase, {pitchX * 2 - 8, key.y}, look.no,
                          [screen] { screen->Erase(); });
    PlatformUi::AddButton(panel, "Cancel", engine::Tr("CANCEL"), {side * -150, -212}, {220, 64}, look.no, [screen] { screen->Cancel(); });
    PlatformUi::AddButton(panel, "Ok", engine::Tr("OK"), {side * 150, -212}, {220, 64}, look.yes, [screen] { screen->Confirm(); });
    return screen;
}

void NamePromptScreen::Type(std::string_view text) {
    // Whole characters only, and no control characters (a pasted line break).
    for (std::string_view character : Utf8Characters(text)) {
        const auto lead = static_cast<unsigned char>(character.front());
        if (!IsValidUtf8(character) || (character.size() == 1 && (lead < 0x20 || lead == 0x7F))) continue;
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
    // With nothing typed, OK does nothing and the screen stays open.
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

// After an ordinary answer the callback is already empty, so this call then changes nothing.
void NamePromptScreen::OnDestroy() { Answer(std::nullopt); }

void NamePromptScreen::Answer(std::optional<std::string> name) {
    if (!answer) return;
    // Taken first: whatever the answer sets off, this screen answers once.
    LocalGameServices::NameAnswer once = std::move(answer);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; the
    // check at the top relies on that when OnDestroy or the callback comes back here.
    answer = nullptr;
    engine::Destroy(GetGameObject());
    once(std::move(name));
}

}  // namespace tessera::services
