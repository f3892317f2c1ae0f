#include "ui/BaseDialog.h"

namespace ui {

void BaseDialog::RemoveListeners(const engine::Handle<Button>& button) {
    // Children go before their parents, so the button may already be gone.
    if (Button* b = button.Get()) b->onButtonPressed.Clear();
}

void BaseDialog::OnDestroy() { RemoveListeners(closeButton); }

}  // namespace ui
