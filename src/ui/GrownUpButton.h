#pragma once
// A button for grown-ups only: it presses when held down for HOLD_TIME
// seconds, while a ring round it fills. A child's taps and short presses
// start the ring and lose it again; nothing happens. Stands wherever a
// button must not be pressed by a child: the settings, the way out, logging
// out, deleting a picture.
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "ui/Button.h"

namespace ui {

class GrownUpButton : public Button, public engine::IPointerUpHandler {
public:
    static constexpr float HOLD_TIME = 3.0f;
    // The ring is redrawn in this many steps: smooth to the eye, few pictures.
    static constexpr int RING_STEPS = 30;

    engine::Image* ring = nullptr;  // drawn round the button, full at HOLD_TIME

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    // The same hold without a finger: a key or a controller button held down.
    void BeginHold();
    void EndHold();
    bool IsHolding() const { return hold.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;

    // The ring's picture at `amount` (0..1) of the hold, for a button of `side` units.
    static std::string RingSvg(float side, float amount);

private:
    void ShowRing(float amount);

    engine::Tween hold;
    int shownStep = -1;
};

}  // namespace ui
