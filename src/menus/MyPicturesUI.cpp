/*
 * Shows the saved pictures as a grid of buttons and handles the card that opens over it.
 * BuildMyPicturesScene reads the folder into entries and makes one button per entry, then Start
 * connects the presses. The card, its name keys and its delete question are panels nested in one
 * another, so closing the card takes them all away. A rename or delete changes the files and then
 * loads the whole scene again instead of patching the list. The leaving flag is set once a scene
 * change begins, and the handlers that check it ignore further presses.
 */
#include "menus/MyPicturesUI.h"

#include <array>

#include "engine/Language.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "menus/MyPictures.h"
#include "menus/PictureChanges.h"
#include "menus/PictureProgress.h"
#include "character/BoardPicture.h"
#include "character/PictureArt.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ModeButton.h"
#include "ui/ScreenTransition.h"
#include "ui/GrownUpButton.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"
#include "play/SceneStart.h"

namespace menus {

namespace gen = tessera::generation;

namespace {

constexpr int COLUMNS = 7;
constexpr engine::Vec2 TILE{112, 100};
constexpr std::array<core::LevelMode, 4> MODES = {core::LevelMode::Normal, core::LevelMode::Hard,
                                                  core::LevelMode::NormalTimed, core::LevelMode::HardTimed};
const engine::Color TILE_FACE{1.0f, 0.97f, 0.9f, 1};
constexpr engine::Vec2 CARD_SIZE{760, 440};

// +1, or -1 where the language reads right to left: the list and the way
// home start on the right; the pictures themselves are not mirrored.
float Side() { return engine::Language::RightToLeft() ? -1.0f : 1.0f; }

// Slots fill rows of seven, and slot 0 belongs to the "+" button. Slot 8 is column 1 of row 1: x
// is -360 + 124 = -236 and y is 100 - 112 = -12, with x turned to 236 when reading right to left.
// Steps of 124 and 112 leave 12 units between tiles of 112 by 100. The division is done on whole
// numbers before the cast, which is what keeps a row level.
engine::Vec2 TileAt(std::size_t slot) {
    return {Side() * (-360 + 124 * static_cast<float>(slot % COLUMNS)), 100 - 112 * static_cast<float>(slot / COLUMNS)};
}

// The picture drawn from its own cells in its colour, with its features and
// face as in play, fitted into box.
engine::Image* AddPicture(engine::GameObject* parent, const gen::BoardTemplate& board, engine::Vec2 position,
                          engine::Vec2 box) {
    const engine::Vec2 size = character::art::PictureSize(board) * 100.0f;
    // The smaller ratio fits both sides and keeps the shape. A 500 by 300 picture in a 330 by 250
    // box has ratios 0.66 and 0.83, so it is drawn 330 by 198.
    const float scale = std::min(box.x / size.x, box.y / size.y);
    engine::GameObject* object =
        ui::UiKit::AddRect("Picture", parent, {0.5f, 0.5f}, position, {size.x * scale, size.y * scale});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite.svgText =
        character::art::PictureSvg(board, character::BoardPicture::ColorFromName(board.picture.color));
    // On a tile the picture covers its button, so it must let presses through.
    image->raycastTarget = false;
    return image;
}

// The colour chosen in play for a picture is kept under its level's name.
void MoveChosenColor(const std::string& from, const std::string& to) {
    const std::string key = core::PlayerPreferences::BoardColor("Picture_" + from);
    if (!engine::Prefs::HasKey(key)) return;
    // An empty new name means the picture was deleted: its colour is dropped, or a later picture
    // of the same name would take it over. The two names must differ, since the old key is deleted
    // after the copy.
    if (!to.empty()) engine::Prefs::SetInt(core::PlayerPreferences::BoardColor("Picture_" + to), engine::Prefs::GetInt(key));
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

}  // namespace

void MyPicturesUI::Start() {
    homeButton->onButtonPressed.Subscribe([this] { GoHome(); });
    newButton->onButtonPressed.Subscribe([this] { NewPicture(); });
    for (std::size_t i = 0; i < pictureButtons.size(); ++i)
        pictureButtons[i]->onButtonPressed.Subscribe([this, i] {
            // These checks are made at the press, while OpenCard is handed on as the squeeze's
            // callback. OpenCard therefore checks for an open card again itself.
            if (IsDialogShowing() || leaving || card) return;
            ui::Utils::ButtonPressed(pictureButtons[i]->Rect(), pictureButtons[i]->clickAudio,
                                     core::Constants::BUTTON_SQUEEZE_SCALE, [this, i] { OpenCard(i); });
        });
    Uncover();
    // A name that is no longer in the list matches no entry, and the list simply opens without a
    // card.
    const std::string show = MyPictures::TakeCardToShow();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!show.empty() && entries[i].name == show) OpenCard(i);
}

void MyPicturesUI::OnUpdate() {
    if (keys) TypeFromKeyboard();
    if (!engine::Input::TakeBack()) return;
    // Back closes one thing at a time: an open card first, together with any name keys on it, and
    // only without a card does it go home.
    if (card)
        CloseCard();
    else
        GoHome();
}

void MyPicturesUI::Message(const std::string& text) {
    ShowShadePanel();
    ShowMessageDialog(engine::Tr("INFORMATION"), text);
}

void MyPicturesUI::NewPicture() {
    if (IsDialogShowing() || leaving || card) return;
    if (PictureFolder(MyPictures::DataDir()).IsFull()) {
        ui::Utils::ButtonPressed(newButton->Rect(), newButton->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
        Message(engine::TrN("MY PICTURES ARE FULL: {n} PICTURE. DELETE ONE TO PAINT A NEW ONE.",
                            "MY PICTURES ARE FULL: {n} PICTURES. DELETE ONE TO PAINT A NEW ONE.",
                            PictureFolder::MAX_PICTURES));
        return;
    }
    leaving = true;
    // The name is kept between scenes, so one left by an earlier Repaint must be cleared or the
    // painter would open that picture again.
    MyPictures::SetEditing("");
    ui::Utils::LoadScene(newButton->Rect(), newButton->clickAudio, screenTransition, MyPictures::PAINTER_SCENE,
                         core::Constants::BUTTON_SQUEEZE_SCALE);
}

void MyPicturesUI::GoHome() {
    // An open card does not stop the way home, unlike the "+" and the picture buttons.
    if (IsDialogShowing() || leaving) return;
    leaving = true;
    // The level may still hold a picture played from here; the home screen needs it back on the
    // boards.
    MyPictures::PlayBoards();
    ui::Utils::LoadScene(homeButton->Rect(), homeButton->clickAudio, screenTransition,
                         core::Constants::SceneName::MainMenu, core::Constants::BUTTON_SQUEEZE_SCALE);
}

void MyPicturesUI::OpenCard(std::size_t index) {
    // Buttons and entries share their index, so the button's number is enough to find the picture.
    if (index >= entries.size() || card) return;
    const PictureFolder::Entry& entry = entries[index];
    cardPicture = entry.name;
    card = ui::UiKit::AddPanel("PictureCard", canvas, CARD_SIZE)->GetGameObject();
    ui::UiKit::AddLabel("Name", card, {-180, -110}, {340, 60}, 40, entry.name);
    // Makes one action button whose member function runs from the squeeze's callback. The handler
    // outlives this call, so it holds copies of the button pointer and of act.
    const auto addAction = [this](const char* name, engine::Vec2 at, engine::Color face, const char* icon,
                                  void (MyPicturesUI::*act)()) {
        ui::Button* button = ui::UiKit::AddButton(name, card, {0.5f, 0.5f}, at, {90, 76}, face, icon);
        button->onButtonPressed.Subscribe([this, button, act] {
            ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE,
                                     [this, act] { (this->*act)(); });
        });
    };
    if (entry.Broken()) {
        // It cannot be played or repainted; it can go, so it never holds a place for ever.
        ui::UiKit::AddIcon("Broken", card, {-180, 60}, {220, 220}, "sprites/ui/broken.svg");
        engine::Text* reason = ui::UiKit::AddLabel("Reason", card, {150, 20}, {400, 260}, 24, entry.error);
        reason->wrap = true;
        // A broken file whose name is not a valid picture name shows its reason but gets no delete
        // button.
        if (PictureFile::IsValidName(entry.name))
            addAction("Delete", {-70, -180}, ui::UiKit::RED, "sprites/ui/bin.svg", &MyPicturesUI::AskDelete);
        AddCardClose();
        return;
    }
    AddPicture(card, entry.picture->board, {-180, 60}, {330, 250});
    const PictureProgress progress(MyPictures::DataDir());
    // Two columns and two rows in the order of MODES: index 0 lies at (110, 100), 1 at (280, 100),
    // 2 at (110, -50) and 3 at (280, -50). Each star and its count sit 68 below their button.
    for (std::size_t m = 0; m < MODES.size(); ++m) {
        // Clear of the close button on the corner above them.
        const engine::Vec2 at{110 + 170 * static_cast<float>(m % 2), 100 - 150 * static_cast<float>(m / 2)};
        ui::Button* play = ui::ModeButton::Add("Mode", card, {0.5f, 0.5f}, at, {150, 96}, MODES[m]);
        play->onButtonPressed.Subscribe([this, m] { PlayMode(static_cast<int>(m)); });
        ui::UiKit::AddIcon("Star", card, at + engine::Vec2{-22, -68}, {36, 36}, "sprites/ui/stars_full.svg");
        ui::UiKit::AddLabel("Stars", card, at + engine::Vec2{18, -68}, {50, 40}, 32,
                            std::to_string(progress.Get(cardPicture, MODES[m]).stars));
    }
    addAction("Repaint", {-290, -180}, ui::UiKit::BLUE, "sprites/ui/brush.svg", &MyPicturesUI::Repaint);
    addAction("Rename", {-180, -180}, {1.0f, 0.72f, 0.3f, 1}, "sprites/ui/letters.svg", &MyPicturesUI::OpenNameKeys);
    addAction("Delete", {-70, -180}, ui::UiKit::RED, "sprites/ui/bin.svg", &MyPicturesUI::AskDelete);
    AddCardClose();
}

void MyPicturesUI::AddCardClose() {
    // Where every dialog has it, and made last so nothing on the card lies over it.
    ui::Button* close = ui::UiKit::AddCornerClose(card, CARD_SIZE);
    close->onButtonPressed.Subscribe([this, close] {
        ui::Utils::ButtonPressed(close->Rect(), close->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE,
                                 [this] { CloseCard(); });
    });
}

void MyPicturesUI::CloseCard() {
    if (!card) return;
    engine::Destroy(card->Parent());  // the panel with its shadow
    // These pointed into the panel just destroyed. OnUpdate looks at keys in every frame and would
    // go on typing into it. The typed label needs no reset, because it is used only after keys has
    // been checked.
    card = nullptr;
    keys = nullptr;
    selection = nullptr;
    // Delete does nothing on an empty name, so a late answer to the question cannot remove a
    // picture once its card is closed.
    cardPicture.clear();
}

void MyPicturesUI::PlayMode(int mode) {
    if (IsDialogShowing() || leaving || !card) return;
    std::string why;
    // The level must hold the picture before the game scene loads. On failure leaving is still
    // false, so the card stays usable after the message. The mode is an index into MODES, 0 to 3.
    if (!MyPictures::PlayPicture(cardPicture, MODES[static_cast<std::size_t>(mode)], why)) {
        Message(engine::Tr("THIS PICTURE CANNOT BE OPENED.") + " " + why);
        return;
    }
    leaving = true;
    screenTransition->CrossFadeStart([] { engine::Scenes::Load(core::Constants::SceneName::BlockGame); });
}

void MyPicturesUI::Repaint() {
    if (leaving || !card) return;
    leaving = true;
    // Passed on through MyPictures, where the painter's choice of picture is kept from one scene
    // to the next.
    MyPictures::SetEditing(cardPicture);
    screenTransition->CrossFadeStart([] { engine::Scenes::Load(MyPictures::PAINTER_SCENE); });
}

void MyPicturesUI::AskDelete() {
    if (!card) return;
    // The question on a card of its own, over the picture's card.
    engine::GameObject* ask = ui::UiKit::AddPanel("DeleteCard", card, {420, 240})->GetGameObject();
    ui::UiKit::AddIcon("Bin", ask, {0, 50}, {90, 90}, "sprites/ui/bin.svg")->color = ui::UiKit::RED;
    // A picture deleted is gone: only a grown-up's long hold does it.
    ui::Button* yes = ui::UiKit::AddGrownUpButton("Yes", ask, {0.5f, 0.5f}, {Side() * -90, -60}, {130, 84}, ui::UiKit::GREEN,
                                                  "sprites/ui/check.svg");
    // Yes lies at -90 and no at 90; reading right to left swaps them, so yes comes first either
    // way.
    ui::Button* no = ui::UiKit::AddButton("No", ask, {0.5f, 0.5f}, {Side() * 90, -60}, {130, 84}, ui::UiKit::RED,
                                          "sprites/ui/close.svg");
    yes->onButtonPressed.Subscribe([this, yes] {
        ui::Utils::ButtonPressed(yes->Rect(), yes->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [this] { Delete(); });
    });
    // Only the question goes, with its shadow; the picture's card below it stays open.
    no->onButtonPressed.Subscribe([no, ask] {
        ui::Utils::ButtonPressed(no->Rect(), no->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [ask] { engine::Destroy(ask->Parent()); });
    });
}

void MyPicturesUI::Delete() {
    if (cardPicture.empty()) return;
    PictureChanges::Delete(MyPictures::DataDir(), cardPicture);  // the file and its stars, as one
    MoveChosenColor(cardPicture, "");
    Reload();
}

void MyPicturesUI::OpenNameKeys() {
    if (!card || keys) return;
    // Typing changes this copy. cardPicture keeps the old name, which the rename needs to find the
    // file.
    name = cardPicture;
    keys = ui::UiKit::AddPanel("NameKeys", card, {740, 420})->GetGameObject();
    // The old name starts selected: the first letter typed replaces it.
    selection = ui::UiKit::AddIcon("Selection", keys, {0, 160}, {600, 64}, "");
    selection->sprite.svgText = ui::UiKit::RoundedRectSvg({600, 64}, 16, {0.12f, 0.71f, 0.91f, 0.3f},
                                                          {0.12f, 0.71f, 0.91f, 0.8f}, 3);
    selection->raycastTarget = false;
    typed = ui::UiKit::AddLabel("Typed", keys, {0, 160}, {600, 64}, 48, name);
    // The blank in the third row is a real key that types a space, and '<' erases.
    const std::string rows[] = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ 012", "3456789<"};
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char key = rows[r][c];
            // Keys are 64 wide in steps of 70. The space is column 6 of row 2, so it lies at x =
            // -315 + 420 = 105 and y = 80 - 144 = -64.
            const engine::Vec2 at{-315 + 70 * static_cast<float>(c), 80 - 72 * static_cast<float>(r)};
            ui::Button* button = ui::UiKit::AddButton("Key", keys, {0.5f, 0.5f}, at, {64, 64},
                                                      key == '<' ? ui::UiKit::RED : ui::UiKit::BLUE, "sprites/ui/undo.svg");
            // Every key is made with the undo icon, and only '<' keeps it. The others hide it
            // under a letter, with "_" standing for the space, which would otherwise look like an
            // empty key.
            if (key != '<') {
                if (engine::GameObject* icon = button->GetGameObject()->Find("Icon")) icon->SetActive(false);
                engine::Text* letter = ui::UiKit::AddLabel("Letter", button->GetGameObject(), {}, {60, 60}, 38,
                                                           key == ' ' ? "_" : std::string(1, key));
                letter->color = engine::Color::White();
            }
            button->tapRate = 0;  // typing is quick: every tap is a letter
            button->onButtonPressed.Subscribe([this, button, key] {
                // The squeeze is only for show here: TypeKey is called directly and not from its
                // callback, so letters arrive in the order they are tapped.
                ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE);
                TypeKey(key);
            });
        }
    // The last row has only eight keys and ends at x = 175 + 32 = 207, while this button begins at
    // 280 - 70 = 210. A ninth key there would run into it.
    ui::Button* ok = ui::UiKit::AddButton("Accept", keys, {0.5f, 0.5f}, {280, -150}, {140, 70}, ui::UiKit::GREEN,
                                          "sprites/ui/check.svg");
    ok->onButtonPressed.Subscribe([this, ok] {
        ui::Utils::ButtonPressed(ok->Rect(), ok->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [this] { AcceptName(); });
    });
}

void MyPicturesUI::TypeFromKeyboard() {
    for (char c : engine::Input::TypedText()) {
        // Names are file names: capitals, digits and spaces.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') TypeKey(c);
    }
    // Letters go in first, then Backspaces, then Enter, whatever their order within the frame.
    // "AB" and one Backspace in the same frame leave "A", and Enter accepts the name with all of
    // that applied.
    for (int i = engine::Input::EditKeyPresses(engine::EditKey::Backspace); i > 0; --i) TypeKey('<');
    if (engine::Input::EditKeyPresses(engine::EditKey::Enter) > 0) AcceptName();
}

void MyPicturesUI::TypeKey(char key) {
    if (!keys) return;
    // An active selection means nothing has been typed yet. With "CAT" selected, D gives "D" and
    // '<' gives an empty name, not "CA".
    if (selection && selection->GetGameObject()->ActiveSelf()) {
        selection->GetGameObject()->SetActive(false);
        name.clear();  // replaced, or erased by the first Backspace
        if (key == '<') {
            typed->SetText(name);
            return;
        }
    }
    // Erasing an empty name does nothing, and a letter beyond the longest allowed name is dropped
    // without a message.
    if (key == '<') {
        if (!name.empty()) name.pop_back();
    } else if (static_cast<int>(name.size()) < PictureFile::MAX_NAME_LENGTH) {
        name += key;
    }
    typed->SetText(name);
}

void MyPicturesUI::AcceptName() {
    if (!keys) return;
    // The file and its stars, as one.
    const PictureFolder::Result result = PictureChanges::Rename(MyPictures::DataDir(), cardPicture, name);
    if (result == PictureFolder::Result::Saved) {
        // Saving under the same name also counts as Saved. Moving the colour onto its own key
        // would then delete it, so that case is skipped.
        if (name != cardPicture) MoveChosenColor(cardPicture, name);
        Reload();
        return;
    }
    // After a refusal the keys and the typed name stay, so the name can be corrected and accepted
    // again.
    core::AudioData{"sounds/refusal.wav", 1}.Play();
    Message(result == PictureFolder::Result::NameTaken ? engine::Tr("ANOTHER PICTURE HAS THIS NAME.")
            : result == PictureFolder::Result::BadName ? engine::Tr("A NAME NEEDS A LETTER OR A NUMBER.")
                                                       : engine::Tr("THE PICTURE CANNOT BE RENAMED."));
}

void MyPicturesUI::Reload() {
    // Keeps the home, "+" and picture buttons from acting before the new scene takes over.
    leaving = true;
    // The list is built with the scene: building it again shows the change.
    engine::Scenes::Load(MyPictures::SCENE);
}

void BuildMyPicturesScene() {
    engine::GameObject* canvas = play::StartScene();
    auto* screen = canvas->AddComponent<MyPicturesUI>();
    screen->canvas = canvas;
    // Anchored to the left edge and 70 inwards, or to the right edge and 70 inwards when reading
    // right to left.
    screen->homeButton = ui::UiKit::AddButton("HomeButton", canvas, {Side() > 0 ? 0.0f : 1.0f, 1}, {Side() * 70, -58},
                                              {100, 84}, ui::UiKit::GREEN, "sprites/ui/home.svg");
    ui::UiKit::AddIcon("Brush", canvas, {0, 222}, {70, 70}, "sprites/ui/brush.svg")->color = ui::UiKit::BLUE;

    screen->entries = PictureFolder(MyPictures::DataDir()).List();
    // The screen has places for the most the folder takes; files put there
    // from outside beyond that wait their turn (in name order) as others go.
    if (screen->entries.size() > static_cast<std::size_t>(PictureFolder::MAX_PICTURES))
        screen->entries.resize(static_cast<std::size_t>(PictureFolder::MAX_PICTURES));
    screen->newButton = ui::UiKit::AddButton("NewPicture", canvas, {0.5f, 0.5f}, TileAt(0), TILE, ui::UiKit::BLUE,
                                             "sprites/ui/plus.svg");
    for (std::size_t i = 0; i < screen->entries.size(); ++i) {
        const PictureFolder::Entry& entry = screen->entries[i];
        // One slot further than its index, as the "+" has slot 0. Buttons must be added in the
        // order of entries, because OpenCard uses the button's index to look up the entry.
        ui::Button* button = ui::UiKit::AddButton("Picture_" + entry.name, canvas, {0.5f, 0.5f}, TileAt(i + 1), TILE,
                                                  TILE_FACE, entry.Broken() ? "sprites/ui/broken.svg" : "");
        // Only an entry that is not broken has its picture read, here as in OpenCard.
        if (!entry.Broken()) {
            // The picture itself is the button's face.
            if (engine::GameObject* icon = button->GetGameObject()->Find("Icon")) icon->SetActive(false);
            AddPicture(button->GetGameObject(), entry.picture->board, {}, TILE - engine::Vec2{20, 20});
        }
        screen->pictureButtons.push_back(button);
    }
    ui::UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace menus
