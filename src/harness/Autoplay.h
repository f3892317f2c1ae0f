#pragma once
// While an Autoplay lives, every game scene built plays itself: a DemoPlayer
// joins the scene and sends its touches to the sink.
#include "harness/TouchSink.h"

namespace harness {

class Autoplay {
public:
    explicit Autoplay(TouchSink sink);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

private:
    TouchSink sink;
};

}  // namespace harness
