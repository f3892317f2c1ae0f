#pragma once
// The board selection's pages: six boards at a time, each a button loaded from
// its own template while a spinner holds its place, arrows that wrap around,
// and one toggle per page.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "core/AudioData.h"

namespace engine {
class Toggle;
}
namespace ui {
class Button;
class LoadingIcon;
class ScreenTransition;
}  // namespace ui

namespace menus {

class SelectBoardUI;

class Pager : public engine::Component {
public:
    static constexpr int ITEMS_PER_PAGE = 6;

    SelectBoardUI* selectBoardUI = nullptr;
    std::string loadingIconTemplate;  // path of the placeholder's template
    std::vector<engine::Toggle*> toggles;
    ui::Button* nextButton = nullptr;
    ui::Button* previousButton = nullptr;
    engine::GameObject* parent = nullptr;  // where board buttons are made
    ui::ScreenTransition* screenTransition = nullptr;
    int currentPage = 0;
    int maxPage = 8;
    core::AudioData clickToggleAudio;
    std::vector<engine::Handle<engine::GameObject>> currentList;
    std::vector<ui::LoadingIcon*> loadingIcons;

    int ItemsPerPage() const { return ITEMS_PER_PAGE; }
    bool IsPageLoading() const { return loading; }
    // Where place p (0 to 5) of a page lies: three columns, two rows, the
    // first column on the right in a language read right to left.
    static engine::Vec2 PlacePosition(int place);

    void Start() override;
    void OnDestroy() override;

    engine::Routine Initialize(int page);
    void SetPage(int page);
    void NextPage();
    void PreviousPage();
    void SetToggleInteractable(bool value);
    void RefreshStars();

private:
    engine::Routine LoadList();
    engine::Routine LoadBoardButton(int board, int place);
    engine::Routine SetPageAsync(int page);
    void ShowStars(int board, int place);
    void ShowToggle();
    void Turn(ui::Button* arrow, int step);
    bool Ignored() const;

    bool loading = false;
};

}  // namespace menus
