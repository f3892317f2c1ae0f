#pragma once
// A dot under the home screen's strip that goes to its page; its checkmark
// shows while its page is the current one.
#include "engine/GameObject.h"
#include "ui/Button.h"

namespace menus {

class PageButton : public ui::Button {
public:
    engine::GameObject* checkmark = nullptr;
    int pageIndex = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace menus
