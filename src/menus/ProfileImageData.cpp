/*
 * Keeps the one list of avatars, built on first use and handed out by reference, and finds an
 * avatar by its index to put its sprite on an image.
 */
#include "menus/ProfileImageData.h"

#include "engine/ui/Graphic.h"

namespace menus {

const std::vector<ProfileImageData>& Avatars() {
    // Indexes are stored in saved progress: a new avatar takes a new index.
    static const std::vector<ProfileImageData> avatars = [] {
        const char* names[] = {"cat",  "dog",  "bear",  "fox",     "rabbit", "panda", "owl",
                               "frog", "lion", "pig",   "mouse",   "penguin", "chick", "monkey"};
        std::vector<ProfileImageData> list;
        // Indexes follow the order of the names: cat is 0, dog 1, monkey 13. A name inserted or
        // moved would change what saved indexes show, so new names go at the end.
        uint32_t index = 0;
        for (const char* name : names)
            list.push_back({index++, name, {std::string("sprites/avatars/") + name + ".svg", ""}});
        return list;
    }();
    return avatars;
}

void ShowAvatar(engine::Image* image, const std::vector<ProfileImageData>& images, uint32_t avatarIndex) {
    if (!image) return;
    for (const ProfileImageData& avatar : images)
        if (avatar.index == avatarIndex) {
            image->sprite = avatar.sprite;
            return;
        }
}

}  // namespace menus
