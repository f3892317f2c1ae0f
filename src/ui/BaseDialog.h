#pragma once
// Base of every dialog. A dialog is made fresh from its template at each
// opening and destroyed when it closes; the screen that opened it adds the
// listeners of its buttons, and the dialog removes them when it goes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Button.h"

namespace ui {

class BaseDialog : public engine::Component {
public:
    engine::Handle<Button> closeButton;  // every dialog has one
    engine::Vec2 anchoredPosition;       // where it rests inside the screen's dialog panel

    virtual engine::Vec2 AnchoredPosition() const { return anchoredPosition; }
    engine::RectTransform* Rect() const { return GetGameObject()->Rect(); }

    // Once a close (or the offer's own step) has begun, further presses on the
    // dialog's buttons are ignored, so two buttons pressed together cannot close
    // it twice.
    bool IsClosing() const { return closing; }
    void MarkClosing() { closing = true; }

    void OnDestroy() override;

protected:
    static void RemoveListeners(const engine::Handle<Button>& button);

private:
    bool closing = false;
};

}  // namespace ui
