#include "ui/DialogTemplates.h"

#include "services/PlatformUi.h"

#include "engine/Language.h"
#include "engine/Templates.h"
#include "ui/BaseUI.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/GrownUpButton.h"
#include "ui/UiKit.h"

namespace ui {
namespace {

template <class T>
T* AddDialogRoot(const char* name, engine::GameObject* parent, engine::Vec2 size) {
    // AddPanel's result sits one level below the dialog's root, hence the step up to Parent(): the
    // component has to be on the root, where CreateDialog searches.
    engine::GameObject* root = UiKit::AddPanel(name, parent, size)->GetGameObject()->Parent();
    return root->AddComponent<T>();
}

engine::GameObject* BuildMessageDialog(engine::GameObject* parent) {
    // Offsets count from the panel's centre, y upwards. Half the height is 160; the icon spans 82
    // to 154, the title 24 to 80 and the message -137 to 13, so making one taller means moving the
    // others.
    const engine::Vec2 size{600, 320};
    auto* dialog = AddDialogRoot<MessageDialog>("MessageDialog", parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    UiKit::AddIcon("InfoIcon", root, {0, 118}, {72, 72}, "sprites/ui/info.svg");
    dialog->title = UiKit::AddLabel("Title", root, {0, 52}, {520, 56}, 40);
    dialog->message = UiKit::AddLabel("Message", root, {0, -62}, {520, 150}, 28);
    dialog->closeButton = UiKit::AddCornerClose(root, size);
    return root;
}

// What is read first (yes, a picture before its number) stands where the eye
// starts: on the left, or on the right in a language read right to left.
// -1 for left, 1 for right.
float FirstSide() { return engine::Language::RightToLeft() ? 1.0f : -1.0f; }

// The two coin offers look alike: a heap of coins, "+50" and a big green
// button with a play sign that starts the advertisement.
template <class T>
engine::GameObject* BuildCoinOffer(const char* name, engine::GameObject* parent, engine::Handle<Button> T::*button) {
    const engine::Vec2 size{520, 360};
    auto* dialog = AddDialogRoot<T>(name, parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    UiKit::AddIcon("Coins", root, {FirstSide() * 110, 50}, {150, 150}, "sprites/ui/coins.svg");
    dialog->coinsText = UiKit::AddLabel("CoinsText", root, {FirstSide() * -90, 50}, {220, 100}, 72);
    dialog->coinsText->color = {0.93f, 0.6f, 0.05f, 1};
    dialog->*button = UiKit::AddButton("WatchButton", root, {0.5f, 0.5f}, {0, -105}, {260, 100}, UiKit::GREEN,
                                       "sprites/ui/watch_ad.svg");
    dialog->closeButton = UiKit::AddCornerClose(root, size);
    return root;
}

engine::GameObject* BuildExitDialog(engine::GameObject* parent) {
    const engine::Vec2 size{520, 340};
    auto* dialog = AddDialogRoot<ConfirmDialog>("ExitDialog", parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    UiKit::AddIcon("Door", root, {0, 70}, {140, 140}, "sprites/ui/exit.svg");
    // Yes and no as pictures: a child who cannot read yet still knows them.
    // Leaving is for grown-ups: the yes button wants a long hold.
    const float side = FirstSide();
    dialog->confirmButton = UiKit::AddGrownUpButton("ConfirmButton", root, {0.5f, 0.5f}, {side * 110, -95}, {170, 100},
                                                    UiKit::GREEN, "sprites/ui/check.svg");
    dialog->closeButton = UiKit::AddButton("CloseButton", root, {0.5f, 0.5f}, {-side * 110, -95}, {170, 100}, UiKit::RED,
                                           "sprites/ui/close.svg");
    return root;
}

// After a sign-in to a player who never saved: take along what was played
// before signing in? The player's name, the question, yes and no.
engine::GameObject* BuildTakeProgressDialog(engine::GameObject* parent) {
    const engine::Vec2 size{600, 360};
    auto* dialog = AddDialogRoot<ConfirmDialog>("TakeProgressDialog", parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    UiKit::AddIcon("Star", root, {0, 118}, {76, 76}, "sprites/ui/star.svg");
    UiKit::AddLabel("Question", root, {0, 22}, {560, 110}, 28,
                    engine::Tr("KEEP PLAYING WITH THE STARS AND COINS WON BEFORE SIGNING IN?"));
    const float side = FirstSide();
    dialog->confirmButton = UiKit::AddButton("ConfirmButton", root, {0.5f, 0.5f}, {side * 120, -105}, {170, 100},
                                             UiKit::GREEN, "sprites/ui/check.svg");
    dialog->closeButton = UiKit::AddButton("CloseButton", root, {0.5f, 0.5f}, {-side * 120, -105}, {170, 100}, UiKit::RED,
                                           "sprites/ui/close.svg");
    return root;
}

// The first-play tip: a picture of a finger dragging a piece onto the board,
// and, when pieces turn, a second one of a tap that turns a piece.
engine::GameObject* BuildTip(const char* name, engine::GameObject* parent, bool withTurning) {
    const engine::Vec2 size{withTurning ? 720.0f : 460.0f, 380};
    auto* dialog = AddDialogRoot<BaseDialog>(name, parent, size);
    engine::GameObject* root = dialog->GetGameObject();
    // Dragging is the first step, read first; the pictures themselves show the play as it is.
    const float dragX = withTurning ? FirstSide() * 170.0f : 0.0f;
    UiKit::AddIcon("DragPicture", root, {dragX, 45}, {260, 220}, "sprites/ui/tip_drag.svg");
    if (withTurning) UiKit::AddIcon("TurnPicture", root, {-dragX, 45}, {260, 220}, "sprites/ui/tip_turn.svg");
    dialog->closeButton = UiKit::AddButton("CloseButton", root, {0.5f, 0.5f}, {0, -125}, {200, 96}, UiKit::GREEN,
                                           "sprites/ui/check.svg");
    return root;
}

}  // namespace

void RegisterDialogTemplates() {
    // The platform's own screens (sign-in, leaderboard) in the game's look.
    tessera::services::PlatformUi::SetLook({UiKit::RoundedRectSvg, UiKit::PANEL, UiKit::PANEL_EDGE, UiKit::INK,
                                            UiKit::BLUE, UiKit::GREEN, UiKit::RED});
    auto path = [](const char* name) { return BaseUI::DialogPath(name); };
    engine::Templates::Register(path("MessageDialog"), BuildMessageDialog);
    engine::Templates::Register(path("FreeCoinsDialog"), [](engine::GameObject* parent) {
        return BuildCoinOffer<FreeCoinsDialog>("FreeCoinsDialog", parent, &FreeCoinsDialog::watchAdButton);
    });
    engine::Templates::Register(path("StoreDialog"), [](engine::GameObject* parent) {
        return BuildCoinOffer<StoreDialog>("StoreDialog", parent, &StoreDialog::freeCoinsButton);
    });
    engine::Templates::Register(path("ExitDialog"), BuildExitDialog);
    engine::Templates::Register(path("TakeProgressDialog"), BuildTakeProgressDialog);
    engine::Templates::Register(path("MoveTipDialog"),
                                [](engine::GameObject* parent) { return BuildTip("MoveTipDialog", parent, false); });
    engine::Templates::Register(path("MoveRotateTipDialog"), [](engine::GameObject* parent) {
        return BuildTip("MoveRotateTipDialog", parent, true);
    });
}

}  // namespace ui
