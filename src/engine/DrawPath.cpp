/*
 * Picks how to draw one picture by testing the facts in DrawFacts in a fixed order and returning
 * at the first path that fits. Nothing is drawn and no state is kept, so equal facts give an equal
 * answer. ChooseDrawPath settles one-colour fills first, then angles, then upright cases, with
 * Copy as the last resort. A caller whose copy could not be made sets the matching no... flag and
 * asks again.
 */
#include "engine/DrawPath.h"

#include <cmath>

namespace engine {

int AngleStep(float angle) {
    const float steps = angle / (360.0f / ANGLE_STEPS);
    // C++ keeps the sign in %, so the second addition lifts negatives into range: -3 degrees is
    // step -1, then 119. 359 degrees rounds to 120 and wraps to 0.
    return ((static_cast<int>(std::lround(steps)) % ANGLE_STEPS) + ANGLE_STEPS) % ANGLE_STEPS;
}

bool OnlyFaded(const Color& tint) { return tint.a < 1 && tint.r == 1 && tint.g == 1 && tint.b == 1; }

namespace {

bool Plain(const Color& tint) {
    return ToByte(tint.r) == 255 && ToByte(tint.g) == 255 && ToByte(tint.b) == 255 && ToByte(tint.a) == 255;
}

bool QuarterTurn(float angle) {
    const float turns = angle / 90.0f;
    return angle != 0 && turns == std::floor(turns);
}

}  // namespace

bool WantsTintedCopy(const DrawFacts& f) {
    const bool bigFade = f.angle == 0 && f.readable && f.texels.x * f.texels.y >= BIG_TEXELS && OnlyFaded(f.tint);
    return f.software && f.source == DrawFacts::Source::Picture && !(f.tint == Color::White()) && !bigFade;
}

DrawPath ChooseDrawPath(const DrawFacts& f) {
    const bool picture = f.source == DrawFacts::Source::Picture;
    if (f.rectangle) return DrawPath::Fill;
    if (f.software && f.uniform && f.angle == 0 && picture) return DrawPath::Fill;
    float angle = f.angle;
    // 360 degrees is 4 quarters and carries on as upright; -90 is -1 quarter and takes the turned
    // copy. If that copy failed, the angle stays and the tests below still apply.
    if (f.software && f.wholePicture && picture && QuarterTurn(angle)) {
        // A whole number of full turns is upright.
        if (static_cast<long>(std::lround(angle / 90.0f)) % 4 == 0) angle = 0;
        else if (!f.noQuarterCopy) return DrawPath::QuarterTurned;
    }
    if (f.software && f.wholePicture && picture && angle != 0 && f.readable &&
        f.texels.x * f.texels.y <= ANGLED_MAX_TEXELS) {
        // Within half a step of upright: the plain picture.
        if (AngleStep(angle) == 0) angle = 0;
        else if (!f.noAngledCopy) return DrawPath::Angled;
    }
    if (angle != 0) return DrawPath::Turned;
    if (f.software && picture && !f.noFade && OnlyFaded(f.tint) && f.landed.x * f.landed.y >= BIG_TEXELS)
        return DrawPath::FadedOnWindow;
    if (f.cut) return DrawPath::CutAround;
    const bool unscaled = f.landed == f.texels;
    // Blended at all: an opaque picture drawn at full opacity is copied whole already.
    const bool blending = !f.opaque || f.tint.a < 1;
    if (unscaled && picture && f.wholePicture && blending && Plain(f.tint) && f.solidMiddle) return DrawPath::SolidMiddle;
    return DrawPath::Copy;
}

}  // namespace engine
