#pragma once
// The dialog of a timed board whose time ran out: back to the board
// selection, or the same board again. It has no close either.
#include "ui/BaseDialog.h"

namespace ui {

class LevelFailedDialog : public BaseDialog {
public:
    engine::Handle<Button> menuButton, restartButton;

    void OnDestroy() override {
        RemoveListeners(menuButton);
        RemoveListeners(restartButton);
        BaseDialog::OnDestroy();
    }
};

}  // namespace ui
