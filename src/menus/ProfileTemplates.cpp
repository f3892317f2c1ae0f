/*
 * Builds the profile dialog and its avatar picker in code and registers both builders under their
 * dialog paths. Each builder makes a panel, puts the dialog's component on the panel's parent,
 * adds pictures, labels and buttons, and hands the ones needed later to the component's fields.
 * Presses on the avatars are wired here too, but handled by the components. The profile's two
 * columns swap sides through Side() in right-to-left languages; the picker's grid is the same in
 * both directions.
 */
#include "menus/ProfileTemplates.h"

#include "engine/Language.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "menus/ProfileDialog.h"
#include "menus/ProfileImageDialog.h"
#include "ui/BaseUI.h"
#include "ui/GrownUpButton.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

using ui::UiKit::AddIcon;
using ui::UiKit::AddLabel;
using ui::UiKit::AddRect;

constexpr engine::Vec2 DIALOG_SIZE{800, 460};
constexpr engine::Vec2 AVATAR_SIZE{210, 210};
constexpr engine::Color ORANGE{1.0f, 0.62f, 0.16f, 1};

// An avatar in its round white frame, pressable as a whole.
ui::Button* AddAvatarButton(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                            const engine::ImageSource& avatar, engine::Image** picture = nullptr) {
    engine::GameObject* object = AddRect(name, parent, {0.5f, 0.5f}, position, size);
    object->AddComponent<engine::Image>()->sprite.path = "sprites/ui/avatar_frame.svg";
    // The picture takes 86% of the frame, about 181 of 210 in the profile, so the frame shows
    // round it.
    engine::Image* image = AddIcon("Avatar", object, {}, size * 0.86f, "");
    image->sprite = avatar;
    if (picture) *picture = image;
    auto* button = object->AddComponent<ui::Button>();
    button->clickAudio = {"sounds/click.wav", 1};
    return button;
}

// +1, or -1 where the language reads right to left: the dialog is mirrored,
// the avatar and the name read first.
float Side() { return engine::Language::RightToLeft() ? -1.0f : 1.0f; }

// A picture with its value after it, in the reading way.
engine::Text* AddStat(engine::GameObject* root, const char* name, float y, const char* icon, int fontSize) {
    // Read left to right, the row is centred at x 150 and the icon 150 before that, so the icons
    // sit at x 0 of the dialog. The value box, 280 wide around x 190, spans 50 to 330 and clears
    // the icon, which ends at 35.
    engine::GameObject* row = AddRect(name, root, {0.5f, 0.5f}, {Side() * 150, y}, {380, 84});
    AddIcon("Icon", row, {Side() * -150, 0}, {70, 70}, icon);
    engine::Text* value = AddLabel("Value", row, {Side() * 40, 0}, {280, 80}, fontSize);
    value->alignment = engine::TextAlign::MiddleLeft;  // mirrored with the language: towards the picture
    return value;
}

engine::GameObject* BuildProfileDialog(engine::GameObject* parent) {
    engine::GameObject* root = ui::UiKit::AddPanel("ProfileDialog", parent, DIALOG_SIZE)->GetGameObject()->Parent();
    auto* dialog = root->AddComponent<ProfileDialog>();
    dialog->profileImages = Avatars();

    const float side = Side();
    // The first avatar fills the picture until SetUpProfileImage() finds the player's own.
    // Avatars() must not be empty, as front() on an empty vector is undefined.
    ui::Button* avatar = AddAvatarButton("ProfileImage", root, {side * -225, 52}, AVATAR_SIZE,
                                         Avatars().front().sprite, &dialog->profileImage);
    // A little badge says the picture can be changed.
    AddIcon("Change", avatar->GetGameObject(), {78, -78}, {64, 64}, "sprites/ui/avatar_change.svg");
    avatar->onButtonPressed.Subscribe([dialog, avatar] { dialog->OpenImagePickUpDialog(avatar); }, dialog);
    dialog->profileImageButton = avatar;
    dialog->userNameText = AddLabel("UserName", root, {side * -225, -92}, {330, 56}, 34);
    dialog->logOutButton = ui::UiKit::AddGrownUpButton("LogOutButton", root, {0.5f, 0.5f}, {side * -225, -172}, {256, 76}, ORANGE,
                                                       "sprites/ui/exit.svg", engine::Tr("LOG OUT"));

    // The status on its ribbon, then rank, score and stars.
    engine::GameObject* ribbon = AddRect("Ribbon", root, {0.5f, 0.5f}, {side * 128, 150}, {372, 98});
    dialog->ribbonImage = ribbon->AddComponent<engine::Image>();
    dialog->ribbonImage->raycastTarget = false;
    dialog->titleText = AddLabel("Title", root, {side * 128, 155}, {270, 60}, 34);
    dialog->noviceSprite.path = "sprites/ui/ribbon_novice.svg";
    dialog->expreiencedSprite.path = "sprites/ui/ribbon_experienced.svg";
    dialog->specialistSprite.path = "sprites/ui/ribbon_specialist.svg";
    dialog->expertSprite.path = "sprites/ui/ribbon_expert.svg";
    dialog->geniusSprite.path = "sprites/ui/ribbon_genius.svg";
    dialog->rankText = AddStat(root, "Rank", 46, "sprites/ui/trophy.svg", 42);
    dialog->hiScoreText = AddStat(root, "Score", -50, "sprites/ui/score.svg", 42);
    dialog->starsText = AddStat(root, "Stars", -146, "sprites/ui/star.svg", 30);
    dialog->closeButton = ui::UiKit::AddCornerClose(root, DIALOG_SIZE);
    return root;
}

engine::GameObject* BuildProfileImageDialog(engine::GameObject* parent) {
    // It lies over the profile it is opened in, as a page of its own.
    engine::GameObject* root =
        ui::UiKit::AddPanel("ProfileImageDialog", parent, DIALOG_SIZE)->GetGameObject()->Parent();
    // The picker sits on the returned root because OpenPickerAsync() looks for it there and gives
    // up when it is missing.
    auto* picker = root->AddComponent<ProfileImageDialog>();
    AddLabel("Title", root, {0, 172}, {600, 60}, 36, engine::Tr("PICK YOUR ANIMAL"));

    constexpr int COLUMNS = 7;
    constexpr float CELL = 110, SIDE = 104;
    const auto& avatars = Avatars();
    // Rounds up, so a partly filled last row counts: 14 avatars give 20 / 7 = 2 rows, 15 give 21 /
    // 7 = 3.
    const int rows = (static_cast<int>(avatars.size()) + COLUMNS - 1) / COLUMNS;
    for (size_t i = 0; i < avatars.size(); ++i) {
        const int column = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        // Centres the grid on x 0 and y -45. Columns 0 to 6 run from (0 - 3) x 110 = -330 to 330;
        // with two rows, 132 apart, row 0 lies at y 21 and row 1 at -111. A short last row fills
        // from the left.
        const engine::Vec2 at{(static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * CELL,
                              -45 - (static_cast<float>(row) - (rows - 1) * 0.5f) * (CELL + 22)};
        ui::Button* button = AddAvatarButton("Avatar", root, at, {SIDE, SIDE}, avatars[i].sprite);
        // The id is the avatar's own index, the value kept in the game data, and not its place in
        // the list.
        button->buttonId = static_cast<int>(avatars[i].index);
        button->onButtonPressed.Subscribe([picker, button] { picker->PickUpAvatarImage(button); }, picker);
    }
    picker->backButton = ui::UiKit::AddCornerClose(root, DIALOG_SIZE);
    return root;
}

}  // namespace

// Must run before either dialog is loaded: OpenPickerAsync() asks for the picker by the same
// DialogPath() registered here.
void RegisterProfileTemplates() {
    engine::Templates::Register(ui::BaseUI::DialogPath(ProfileDialog::TEMPLATE), BuildProfileDialog);
    engine::Templates::Register(ui::BaseUI::DialogPath(ProfileDialog::PICKER_TEMPLATE), BuildProfileImageDialog);
}

}  // namespace menus
