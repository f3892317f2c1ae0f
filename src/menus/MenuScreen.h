#pragma once
// What the screens of "My pictures" share: the one screen of the scene on
// show (for tests and tools), the scene's frame (dispatcher, run services,
// sky, canvas) and the colour of a picture.
#include <string_view>

#include "engine/GameObject.h"
#include "ui/BaseUI.h"
#include "ui/ScreenTransition.h"

namespace menus {

template <class T>
class MenuScreen : public ui::BaseUI {
public:
    static T* Current() { return current; }

    void Awake() override {
        BaseUI::Awake();
        current = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (current == this) current = nullptr;
    }

protected:
    // Arrives behind its own curtain and uncovers itself.
    void Uncover() {
        screenTransition->SetScreenActive(true);
        screenTransition->CrossFadeEnd();
        SetInitialized(true);
    }

private:
    static inline T* current = nullptr;
};

engine::Color PictureColor(std::string_view colorName);
// One eye of a painted picture: white with a dark pupil looking up.
const char* EyeSvg();

}  // namespace menus
