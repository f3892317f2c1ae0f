#pragma once
// While an Autoplay lives, every game scene built plays itself: a DemoPlayer
// joins the scene and sends its touches to the sink (and with Way::Keys its
// keys to the key sink).
#include "harness/DemoPlayer.h"
#include "harness/TouchSink.h"

namespace harness {

class Autoplay {
public:
    explicit Autoplay(TouchSink touches, DemoPlayer::Way way = DemoPlayer::Way::Drag, DemoPlayer::KeySink keys = {});
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

private:
    TouchSink touches;
    DemoPlayer::Way way;
    DemoPlayer::KeySink keys;
};

}  // namespace harness
