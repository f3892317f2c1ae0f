/*
 * Steps an index through a row of pictures, returning to the first after the last, and redraws the
 * image on each change.
 */
#include "ui/MultiToggleButton.h"

namespace ui {

void MultiToggleButton::Initialize(int state) {
    currentState = state;
    Show();
}

void MultiToggleButton::Switch() {
    ++currentState;
    // With three pictures, state 2 becomes 3 and returns to 0.
    if (currentState >= static_cast<int>(sprites.size())) currentState = 0;
    Show();
}

void MultiToggleButton::Show() {
    if (!image || sprites.empty()) return;
    const bool inRange = currentState >= 0 && currentState < static_cast<int>(sprites.size());
    image->sprite = sprites[inRange ? static_cast<size_t>(currentState) : 0];
}

}  // namespace ui
