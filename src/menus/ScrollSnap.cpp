/*
 * Glides a horizontal scroll view to one of pageCount pages and keeps the arrows and page dots in
 * step. SetPage() stores the page, redraws dots and arrows, and tweens the scroll position to
 * PositionOf(). A drag reaches only OnScrollChanged(), which sets the arrows by where the strip
 * lies and leaves pageIndex and the dots alone. Start() works out pageShift first, since
 * PositionOf() depends on it.
 */
#include "menus/ScrollSnap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "menus/PageButton.h"
#include "ui/Button.h"

namespace menus {
namespace {

void Show(ui::Button* button, bool visible) {
    if (button) button->GetGameObject()->SetActive(visible);
}

}  // namespace

void ScrollSnap::Awake() { scrollRect = GetGameObject()->GetComponent<engine::ScrollView>(); }

void ScrollSnap::Start() {
    // Three pages lie 1 / 2 = 0.5 apart; max() keeps a single page from dividing by zero.
    pageShift = 1.0f / static_cast<float>(std::max(1, pageCount - 1));
    if (scrollRect) {
        scrollRect->onValueChanged.Subscribe(this, &ScrollSnap::OnScrollChanged);
        scrollRect->SetHorizontalNormalizedPosition(0);
        scrollRect->SetHorizontalNormalizedPosition(PositionOf(pageIndex));
    }
    ShowArrowsForPage();
    ShowCheckmarks();
}

void ScrollSnap::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged.Unsubscribe(this);
}

void ScrollSnap::OnNextButtonPressed() { SetPage(std::min(pageIndex + 1, pageCount - 1)); }

void ScrollSnap::OnPreviousButtonPressed() { SetPage(std::max(pageIndex - 1, 0)); }

// Takes `index` as it is: the arrow handlers clamp it to 0 .. pageCount - 1, and other callers
// must pass a page in that range.
void ScrollSnap::SetPage(int index) {
    pageIndex = index;
    ShowCheckmarks();
    ShowArrowsForPage();
    if (!scrollRect) return;
    const float from = scrollRect->HorizontalNormalizedPosition();
    const float to = PositionOf(pageIndex);
    scrollRect->StopMovement();  // a flick still gliding would fight the page
    // Two tweens would both write the scroll position, so the earlier one is cancelled first.
    glide.Cancel();
    engine::Handle<engine::ScrollView> view = scrollRect;
    glide = engine::Tweens::Value(GetGameObject(), from, to, PAGE_TIME,
                                  [view](float v) {
                                      if (view) view->SetHorizontalNormalizedPosition(v);
                                  })
                .SetEase(engine::Ease::ExpoInOut)
                .OnStart([this] { moving = true; })
                .OnComplete([this, view, to] {
                    if (view) view->SetHorizontalNormalizedPosition(to);
                    moving = false;
                });
    moving = true;
}

float ScrollSnap::PositionOf(int page) const {
    // With three pages, page 2 lies at 1, or at 0 when the strip runs from the right.
    const float at = pageShift * static_cast<float>(page);
    return fromRight ? 1 - at : at;
}

void ScrollSnap::OnScrollChanged(float horizontal) {
    // How far along the reading way the strip lies.
    const float along = fromRight ? 1 - horizontal : horizontal;
    // At 0.03 along, within EDGE of the start, only the next arrow shows.
    Show(prevButton, along > EDGE);
    Show(nextButton, along < 1 - EDGE);
}

void ScrollSnap::ShowCheckmarks() {
    for (PageButton* button : pageButtons)
        if (button && button->checkmark) button->checkmark->SetActive(button->pageIndex == pageIndex);
}

void ScrollSnap::ShowArrowsForPage() {
    Show(prevButton, pageIndex > 0);
    Show(nextButton, pageIndex < pageCount - 1);
}

}  // namespace menus
