#pragma once
// A button that steps through a row of pictures (the picture colour of a
// board); a template binds Switch to a press.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Graphic.h"

namespace ui {

class MultiToggleButton : public engine::Component {
public:
    engine::Image* image = nullptr;
    std::vector<engine::ImageSource> sprites;

    int CurrentState() const { return currentState; }
    engine::RectTransform* Rect() const { return GetGameObject()->Rect(); }

    // A state past the last picture shows the first one but is kept as given.
    void Initialize(int state);
    void Switch();

private:
    void Show();
    int currentState = 0;
};

}  // namespace ui
