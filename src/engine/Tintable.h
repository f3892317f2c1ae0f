#pragma once
// Anything drawn with a colour and opacity (sprites, UI images and texts), so that
// one opacity tween serves them all.
#include "engine/Math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
