#pragma once
// The avatars a player can choose. GameData.AvatarIndex holds an avatar's
// index; the list is the game's own configuration.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {
class Image;
}

namespace menus {

struct ProfileImageData {
    uint32_t index = 0;      // the value stored in GameData.AvatarIndex
    std::string avatarName;  // not shown
    engine::ImageSource sprite;
};

// Every avatar of the game, in the picker's order.
const std::vector<ProfileImageData>& Avatars();

// Shows the first avatar of `images` whose index is `avatarIndex`; with no
// match the image keeps what it showed.
void ShowAvatar(engine::Image* image, const std::vector<ProfileImageData>& images, uint32_t avatarIndex);

}  // namespace menus
