/*
 * Splits a comma-separated list into button names once, then presses them in order from a
 * per-frame step. A step does nothing until the home screen is up and the due frame has come. A
 * missing or hidden button makes the step return false and stays the next one to press.
 */
#include "harness/HomePresser.h"

#include <cstdio>

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "menus/HomeUI.h"
#include "ui/Button.h"

namespace harness {

HomePresser::HomePresser(const std::string& names) {
    size_t start = 0;
    while (start < names.size()) {
        const size_t comma = names.find(',', start);
        const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty parts are dropped: "a,,b" gives a and b.
        if (!name.empty()) toPress.push_back(name);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool HomePresser::Step(uint64_t frame) {
    if (next >= toPress.size() || engine::Scenes::ActiveName() != core::Constants::SceneName::MainMenu) return true;
    menus::HomeUI* home = menus::HomeUI::Current();
    if (!home) return true;
    // Zero means nothing is scheduled yet: a home screen first seen at frame 10 gets presses at
    // 100 and 190.
    if (due == 0) due = frame + PRESS_GAP;
    if (frame < due) return true;
    // Searching from the root also finds buttons outside the home object's own branch.
    engine::GameObject* top = home->GetGameObject();
    while (top->Parent()) top = top->Parent();
    engine::GameObject* found = top->Find(toPress[next]);
    ui::Button* button = found ? found->GetComponent<ui::Button>() : nullptr;
    if (!button || !found->ActiveInHierarchy()) {
        std::fprintf(stderr, "tessera: --press: the home screen shows no button %s\n", toPress[next].c_str());
        return false;
    }
    button->Press();
    ++next;
    due = frame + PRESS_GAP;
    return true;
}

}  // namespace harness
