#pragma once
// "My pictures": the saved pictures as buttons drawn from their own cells,
// and a big "+" to paint a new one. A picture opens a card with the four
// modes (each with its stars), repaint, rename and delete; a broken picture
// shows its mark and, when pressed, its name, why it cannot be opened, and
// delete.
#include <string>
#include <vector>

#include "menus/PictureFolder.h"
#include "menus/MenuScreen.h"

namespace ui {
class Button;
}

namespace menus {

void BuildMyPicturesScene();

class MyPicturesUI : public MenuScreen<MyPicturesUI> {
public:
    engine::GameObject* canvas = nullptr;
    ui::Button* homeButton = nullptr;
    ui::Button* newButton = nullptr;
    std::vector<ui::Button*> pictureButtons;  // in the folder's order
    std::vector<PictureFolder::Entry> entries;

    void Start() override;
    void OnUpdate() override;

    // The card of one picture (also what a press on its button opens).
    void OpenCard(std::size_t index);
    void CloseCard();
    void PlayMode(int mode);
    void Repaint();
    void AskDelete();
    void Delete();
    void OpenNameKeys();
    // '<' takes the last letter back; the first key replaces the selected old name.
    void TypeKey(char key);
    void AcceptName();

    const std::string& CardPicture() const { return cardPicture; }
    engine::GameObject* Card() const { return card; }

private:
    void NewPicture();
    void GoHome();
    void Message(const std::string& text);
    void Reload();
    void AddCardClose();
    void TypeFromKeyboard();

    std::string cardPicture;
    engine::GameObject* card = nullptr;
    engine::GameObject* keys = nullptr;
    engine::Text* typed = nullptr;
    engine::Image* selection = nullptr;  // over the old name until the first key
    std::string name;
    bool leaving = false;
};

}  // namespace menus
