#pragma once
// A yes-or-no dialog (leaving the game): the close button is "no".
#include "ui/BaseDialog.h"

namespace ui {

class ConfirmDialog : public BaseDialog {
public:
    engine::Handle<Button> confirmButton;

    void OnDestroy() override {
        RemoveListeners(confirmButton);
        BaseDialog::OnDestroy();
    }
};

}  // namespace ui
