/*
 * Switches the picture between two sprites; without an image nothing changes.
 */
#include "ui/HelpButton.h"

namespace ui {

void HelpButton::Initialize(bool rotationOnValue) {
    if (image) image->sprite = rotationOnValue ? rotationOn : rotationOff;
}

}  // namespace ui
