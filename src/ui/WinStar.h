#pragma once
// Gives a picture of a template its sound: it plays once when its object
// starts, so a star sounds as the dialog reveals it.
#include "engine/Component.h"
#include "core/AudioData.h"

namespace ui {

class WinStar : public engine::Component {
public:
    core::AudioData audioFx;

    void Start() override { audioFx.Play(); }
};

}  // namespace ui
