#pragma once
// The avatar picker, opened inside the profile: one button per avatar, each
// standing for its avatar's index (buttonId). The first pick stores the
// index in the progress and tells the profile; later taps do nothing.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/Button.h"

namespace menus {

class ProfileImageDialog : public engine::Component {
public:
    engine::Event<> onPickUpPressed;  // an avatar has been chosen
    // Leaves the picker without a new choice.
    engine::Handle<ui::Button> backButton;

    // Bound on the template to each avatar button.
    void PickUpAvatarImage(ui::Button* button);

    void OnDestroy() override;

private:
    bool picked = false;
};

}  // namespace menus
