/*
 * Turns the first tap on an avatar button into a stored index and a notification, both after the
 * squeeze.
 */
#include "menus/ProfileImageDialog.h"

#include "core/Constants.h"
#include "services/GameDataManager.h"
#include "ui/Utils.h"

namespace menus {

void ProfileImageDialog::PickUpAvatarImage(ui::Button* button) {
    // Two avatars tapped together: the first one counts.
    if (picked || !button) return;
    picked = true;
    engine::Handle<ProfileImageDialog> self = this;
    // Copied now, so the callback does not need the button any more.
    const int id = button->buttonId;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE, [self, id] {
        if (!self.Get()) return;
        if (auto* data = tessera::services::GameDataManager::Instance())
            data->GetGameData().AvatarIndex = static_cast<uint32_t>(id);
        // Comes after the index is stored, because the profile redraws from it and then destroys
        // this picker.
        self->onPickUpPressed.Invoke();
    });
}

void ProfileImageDialog::OnDestroy() {
    onPickUpPressed.Clear();
    if (ui::Button* back = backButton.Get()) back->onButtonPressed.Clear();
}

}  // namespace menus
