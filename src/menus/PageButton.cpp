#include "menus/PageButton.h"

namespace menus {

void PageButton::Awake() {
    // Lit at once under the finger, before the strip has moved.
    onButtonPressed.Subscribe(
        [this] {
            if (checkmark) checkmark->SetActive(true);
        },
        this);
}

void PageButton::OnDestroy() { onButtonPressed.Unsubscribe(this); }

}  // namespace menus
