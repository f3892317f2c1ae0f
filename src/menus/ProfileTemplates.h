#pragma once
// The profile's templates, registered under "UI/Dialogs/": ProfileDialog and
// ProfileImageDialog (the avatar picker). Call once at start-up.
namespace menus {

void RegisterProfileTemplates();

}  // namespace menus
