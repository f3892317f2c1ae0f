#pragma once
// The home screen's strip of pages. The arrows and the page dots glide it to
// a page (0.2 s, eased); a finger drags it freely, without snapping, and the
// arrows follow where it lies.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class ScrollView;
}
namespace ui {
class Button;
}

namespace menus {

class PageButton;

class ScrollSnap : public engine::Component {
public:
    static constexpr float PAGE_TIME = 0.2f;
    static constexpr float EDGE = 0.05f;  // an arrow hides this close to its end

    std::vector<PageButton*> pageButtons;
    int pageCount = 3;
    int pageIndex = 0;
    // The pages lie from right to left (a language read that way): page 0 at the strip's right end.
    bool fromRight = false;
    ui::Button* prevButton = nullptr;
    ui::Button* nextButton = nullptr;

    float PageShift() const { return pageShift; }
    bool IsMoving() const { return moving; }
    engine::ScrollView* ScrollRect() const { return scrollRect; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnNextButtonPressed();
    void OnPreviousButtonPressed();
    void SetPage(int index);
    void OnScrollChanged(float horizontal);
    // Each page dot lit exactly when its page is the current one.
    void ShowCheckmarks();

private:
    void ShowArrowsForPage();
    // The strip's scroll position (0 left end .. 1 right end) of a page.
    float PositionOf(int page) const;

    engine::ScrollView* scrollRect = nullptr;
    float pageShift = 1;
    bool moving = false;
    engine::Tween glide;
};

}  // namespace menus
