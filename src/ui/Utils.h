#pragma once
// Small helpers shared by the screens: the press animation, scene changes
// behind the curtain, panel slides, colours from hex, digit counts, clock
// text, and the centring of a grid of cells.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "core/AudioData.h"

namespace engine {
class RectTransform;
}

namespace ui {

class ScreenTransition;

struct Utils {
    // The press animation: the click sound, a squeeze to `scale` and back
    // (0.15 s each way), then the scale is exactly 1 and onComplete runs. The
    // action of a control goes in onComplete, after the visible squeeze; what
    // must be at once (the shade) goes in an OnStart of the returned tween.
    // Do not set OnComplete on the returned tween: it would replace the reset.
    static engine::Tween ButtonPressed(engine::RectTransform* rect, const core::AudioData& audioData, float scale,
                                       std::function<void()> onComplete = nullptr);
    // Press animation, then the curtain fades in; once it is opaque onComplete
    // runs, or, without one, the scene is loaded. A given onComplete replaces
    // the load (the level flow loads the scene its own way).
    static engine::Tween LoadScene(engine::RectTransform* rect, const core::AudioData& audioData,
                                   ScreenTransition* screenTransition, const std::string& sceneName, float scale,
                                   std::function<void()> onComplete = nullptr);
    // Puts the panel at `from` on that axis (the other axis stays) and slides it
    // to `to`; set the ease and callbacks on the returned tween.
    static engine::Tween LeanMoveX(engine::RectTransform* rect, float from, float to, float time);
    static engine::Tween LeanMoveY(engine::RectTransform* rect, float from, float to, float time);
    static engine::Tween LeanMove(engine::RectTransform* rect, engine::Vec2 from, engine::Vec2 to, float time);

    // 0xRRGGBB -> colour with full opacity.
    static engine::Color HexToRgb(int hex);
    // Digits of a whole number: 1 for 0 and for every negative number.
    static int GetIntLength(int i);
    // "MM:SS", or "H:MM:SS" from one hour on; hours wrap at 24 (a day reads 00:00).
    static std::string GetFormattedTime(float time, const std::string& prefix);
    // From the first cell's centre to the centre of a width x height grid.
    static engine::Vec2 CalculateCenterOffset(int width, int height, engine::Vec2 spacing, float pixelsPerUnit);
};

}  // namespace ui
