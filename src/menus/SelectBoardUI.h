#pragma once
// The board selection: the 48 boards of the chosen mode, six to a page, with
// the stars earned on each, the mode's star total, and the way home. It
// starts covered, opens on the page of the current board, and uncovers.
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "menus/StarSet.h"
#include "ui/BaseUI.h"

namespace ui {
class Button;
}

namespace menus {

class Pager;

class SelectBoardUI : public ui::BaseUI {
public:
    static constexpr int STARS_PER_MODE = 48 * 5;

    engine::Text* starsCountText = nullptr;
    engine::GameObject* selectBoardPanel = nullptr;
    engine::GameObject* starSetsParent = nullptr;  // six rows of five star places
    ui::Button* homeButton = nullptr;
    Pager* pager = nullptr;
    std::vector<StarSet> starSets;
    // Drifting squares, once they exist, drift here behind everything.
    engine::GameObject* squaresSpot = nullptr;

    bool IsLoading() const override { return loading; }
    // The page toggles take presses exactly while the screen is not loading.
    void SetLoading(bool value) override;

    // The screen of the scene now shown, if it is this one.
    static SelectBoardUI* Current() { return current.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnUpdate() override;

    void HomeButtonPressed();
    // "37/240" with the 37 drawn larger.
    void ShowStarsCount();

private:
    static inline engine::Handle<SelectBoardUI> current;
    engine::Routine StartAsync();
    void LeaveForHome();
};

}  // namespace menus
