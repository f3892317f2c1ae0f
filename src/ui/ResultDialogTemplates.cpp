/*
 * Builds the two dialogs that end a level and registers their builders by dialog path. Each
 * builder lays down a panel, puts the dialog component on the panel's parent, hangs the pictures,
 * texts and buttons there and stores in the component those that are needed later. The values and
 * the buttons' listeners are not set here. Positions are offsets from the dialog's centre, with y
 * upwards.
 */
#include "ui/ResultDialogTemplates.h"

#include "engine/Language.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "ui/BaseUI.h"
#include "ui/LevelCompletedDialog.h"
#include "ui/LevelFailedDialog.h"
#include "ui/UiKit.h"
#include "ui/WinStar.h"

namespace ui {
namespace {

constexpr engine::Color ORANGE{1.0f, 0.62f, 0.16f, 1};
// Shared by both dialogs: buttons set 190 apart leave gaps of 60, and those set 200 apart leave
// 70.
constexpr engine::Vec2 BUTTON_SIZE{130, 100};

// The component goes on the parent of the panel, not on the panel. What the builders add to that
// root is thus a sibling of the panel, added after it.
template <class T>
T* AddResultRoot(const char* name, engine::GameObject* parent, engine::Vec2 size) {
    return UiKit::AddPanel(name, parent, size)->GetGameObject()->Parent()->AddComponent<T>();
}

Button* AddResultButton(const char* name, engine::GameObject* root, float x, float y, engine::Color face,
                        const char* icon) {
    return UiKit::AddButton(name, root, {0.5f, 0.5f}, {x, y}, BUTTON_SIZE, face, icon);
}

// A picture over its value: the columns of time, score and best.
engine::Text* AddStat(engine::GameObject* parent, const char* name, float x, const char* icon) {
    // Inside the 130 high column the icon spans -4 to 60 and the label -60 to -12, so they stay 8
    // apart. Only the label is returned, as its text is what changes.
    engine::GameObject* column = UiKit::AddRect(name, parent, {0.5f, 0.5f}, {x, -10}, {170, 130});
    UiKit::AddIcon("Icon", column, {0, 28}, {64, 64}, icon);
    return UiKit::AddLabel("Value", column, {0, -36}, {170, 48}, 38);
}

engine::GameObject* BuildLevelCompletedDialog(engine::GameObject* parent) {
    const engine::Vec2 size{640, 450};
    auto* dialog = AddResultRoot<LevelCompletedDialog>("LevelCompletedDialog", parent, size);
    engine::GameObject* root = dialog->GetGameObject();

    // The earned stars are the full strip drawn over the empty one, cut by the fill.
    const engine::Vec2 stripSize{500, 160};
    // Both strips need the same place and size, or the cut stars would not lie exactly on the
    // empty ones.
    UiKit::AddIcon("StarsEmpty", root, {0, 140}, stripSize, "sprites/ui/stars_empty.svg");
    dialog->starsImage = UiKit::AddIcon("Stars", root, {0, 140}, stripSize, "sprites/ui/stars_full.svg");
    // No star shows until the fill is raised.
    dialog->starsImage->fillAmount = 0;
    dialog->starsImage->fillFromRight = engine::Language::RightToLeft();  // the first star where reading starts
    dialog->starsImage->GetGameObject()->AddComponent<WinStar>()->audioFx = {"sounds/stars.wav", 1};

    // Read right to left, the columns start on the right: time, score, best;
    // and the buttons: boards, again, next (its arrow pointing the reading way).
    const bool rtl = engine::Language::RightToLeft();
    // Mirrors the x offsets: time stands at -200 when reading left to right and at 200 otherwise,
    // while score stays at 0.
    const float side = rtl ? -1.0f : 1.0f;
    dialog->timeText = AddStat(root, "Time", side * -200, "sprites/ui/clock.svg");
    dialog->scoreText = AddStat(root, "Score", 0, "sprites/ui/score.svg");
    // An empty holder of no size at the centre: the column inside it keeps the same offsets as its
    // neighbours, and switching the holder off hides icon and value together.
    dialog->hiScore = UiKit::AddRect("HiScore", root, {0.5f, 0.5f}, {}, {0, 0});
    dialog->hiscoreText = AddStat(dialog->hiScore, "Best", side * 200, "sprites/ui/trophy.svg");
    // Takes exactly the place of the best column, so only one of the two may show at a time.
    dialog->newHiScore = UiKit::AddRect("NewHiScore", root, {0.5f, 0.5f}, {side * 200, -10}, {170, 130});
    UiKit::AddIcon("Badge", dialog->newHiScore, {0, 24}, {100, 100}, "sprites/ui/new_best.svg");
    engine::Text* badge = UiKit::AddLabel("Caption", dialog->newHiScore, {0, -44}, {190, 40}, 28, engine::Tr("NEW BEST!"));
    badge->color = {0.85f, 0.23f, 0.42f, 1};
    // The badge breathes, so a new best is noticed without reading.
    engine::Tweens::Scale(dialog->newHiScore, {1.08f, 1.08f, 1}, 0.6f).SetEase(engine::Ease::ExpoInOut).SetPingPong(0);
    // The dialog starts with the stored best showing and the badge off.
    dialog->newHiScore->SetActive(false);

    // The outer buttons end at 190 + 65 = 255, inside the panel's half width of 320.
    dialog->menuButton = AddResultButton("MenuButton", root, side * -190, -160, UiKit::BLUE, "sprites/ui/boards.svg");
    dialog->restartButton = AddResultButton("RestartButton", root, 0, -160, ORANGE, "sprites/ui/restart.svg");
    dialog->nextButton = AddResultButton("NextButton", root, side * 190, -160, UiKit::GREEN,
                                         rtl ? "sprites/ui/prev.svg" : "sprites/ui/next.svg");
    return root;
}

// There are no texts to fill in: one picture tells what happened, and the component keeps only the
// two buttons.
engine::GameObject* BuildLevelFailedDialog(engine::GameObject* parent) {
    const engine::Vec2 size{480, 360};
    auto* dialog = AddResultRoot<LevelFailedDialog>("LevelFailedDialog", parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    UiKit::AddIcon("TimeUp", root, {0, 60}, {170, 170}, "sprites/ui/time_up.svg");
    dialog->menuButton = AddResultButton("MenuButton", root, -100, -110, UiKit::BLUE, "sprites/ui/boards.svg");
    // Trying again is the big friendly choice.
    dialog->restartButton = AddResultButton("RestartButton", root, 100, -110, UiKit::GREEN, "sprites/ui/restart.svg");
    return root;
}

}  // namespace

// Must run before either dialog is asked for by its path. The paths come from DialogPath, so a
// lookup has to build them the same way to find these builders.
void RegisterResultDialogTemplates() {
    engine::Templates::Register(BaseUI::DialogPath("LevelCompletedDialog"), BuildLevelCompletedDialog);
    engine::Templates::Register(BaseUI::DialogPath("LevelFailedDialog"), BuildLevelFailedDialog);
}

}  // namespace ui
