/*
 * Assembles SVG text for the effects from fixed shapes and from rings of points computed with sine
 * and cosine. The burst functions take a frame number and derive radius, size and opacity from it,
 * so calling them with rising numbers gives an animation. Nothing is kept between calls except the
 * constant colour list.
 */
#include "effects/EffectArt.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace effects::art {
namespace {

// The viewBox and the nominal size are equal, so one drawing unit is one pixel at natural size.
// Callers must append the closing svg tag themselves.
std::string Open(int w, int h) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "' width='" + std::to_string(w) + "' height='" + std::to_string(h) + "'>";
}

// Rounds to one decimal, which applies to opacities too: 0.84 is written as 0.8. snprintf cuts
// text that would not fit the buffer.
std::string Num(float v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

constexpr const char* INK = "#2B3A67";

// A small curved scrap of rubber, turned by angle degrees.
std::string Scrap(float x, float y, float size, float angle, const std::string& color, float opacity) {
    // Two curves join the points -size and size on the x axis, one bulging up strongly and one
    // down slightly. The translate stands before the rotate so that the scrap turns about its own
    // centre.
    return "<path transform='translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(angle) + ")' d='M" + Num(-size) +
           " 0 Q0 " + Num(-size) + " " + Num(size) + " 0 Q0 " + Num(size * 0.4f) + " " + Num(-size) + " 0Z' fill='" +
           color + "' fill-opacity='" + Num(opacity) + "' stroke='" + INK + "' stroke-width='2' stroke-opacity='" +
           Num(opacity) + "'/>";
}

}  // namespace

const std::vector<std::string>& BalloonColors() {
    // Balloon pictures and burst rows are both built by walking this list, so one index means the
    // same colour in both. Being static, it outlives the reference handed out.
    static const std::vector<std::string> COLORS = {"#FF4D5E", "#FFC928", "#29B6F6", "#4CCB5A",
                                                    "#FF62B0", "#9B5CFF", "#FF8A24"};
    return COLORS;
}

std::string BalloonSvg(const std::string& color) {
    // Painted back to front: the string, the knot over its upper end, then the body, whose lower
    // edge at y 103 covers the knot's tip at 102. The white highlights come last.
    return Open(100, 200) +
           "<path d='M50 108 C46 130 58 140 50 160 C43 178 56 188 50 200' stroke='" + INK +
           "' stroke-width='2.5' fill='none' stroke-linecap='round'/>"
           "<path d='M44 112 L50 102 L56 112 Z' fill='" + color + "' stroke='" + INK + "' stroke-width='3' stroke-linejoin='round'/>"
           "<ellipse cx='50' cy='55' rx='40' ry='48' fill='" + color + "' stroke='" + INK + "' stroke-width='4'/>"
           "<ellipse cx='34' cy='36' rx='9' ry='15' transform='rotate(25 34 36)' fill='#FFFFFF' fill-opacity='0.55'/>"
           "<circle cx='30' cy='58' r='4' fill='#FFFFFF' fill-opacity='0.45'/></svg>";
}

std::string BalloonBurstSvg(const std::string& color, int frame) {
    std::string svg = Open(100, 200);
    const float pi = std::numbers::pi_v<float>;
    if (frame == 0) {
        // The torn skin: a jagged star still the balloon's size.
        std::string points;
        for (int i = 0; i < 16; ++i) {
            // Even points lie at radius 44 and odd ones at 26, which gives eight spikes. The
            // factor 1.1 stretches the height to 48.4, close to the body's 48.
            const float a = 2 * pi * static_cast<float>(i) / 16, r = i % 2 == 0 ? 44.0f : 26.0f;
            points += Num(50 + r * std::cos(a)) + "," + Num(55 + r * std::sin(a) * 1.1f) + " ";
        }
        return svg + "<polygon points='" + points + "' fill='" + color + "' stroke='" + INK +
               "' stroke-width='3' stroke-linejoin='round'/></svg>";
    }
    // Frames 1, 2 and 3 put the scraps at radius 36, 50 and 64, with sizes 11, 10 and 6. The last
    // frame alone is faded.
    const float spread = 22.0f + 14.0f * static_cast<float>(frame);
    const float opacity = frame == 3 ? 0.45f : 1.0f;
    const float size = frame == 3 ? 6.0f : 12.0f - static_cast<float>(frame);
    for (int i = 0; i < 8; ++i) {
        // The scraps are 45 degrees apart, and each frame turns the ring by 0.3 of that, 13.5
        // degrees. Adding 90 lays a scrap across its radius with the strongly curved edge
        // outwards.
        const float a = 2 * pi * (static_cast<float>(i) + 0.3f * static_cast<float>(frame)) / 8;
        svg += Scrap(50 + spread * std::cos(a), 55 + spread * std::sin(a), size, a * 180 / pi + 90, color, opacity);
    }
    if (frame < 3)
        for (int i = 0; i < 4; ++i) {
            // Short sparks between the scraps.
            const float a = 2 * pi * (static_cast<float>(i) + 0.5f) / 4, r0 = spread * 0.5f, r1 = spread * 0.8f;
            // A spark runs from half to 0.8 of the spread, so in frame 1 from radius 18 to 28.8.
            svg += "<path d='M" + Num(50 + r0 * std::cos(a)) + " " + Num(55 + r0 * std::sin(a)) + " L" +
                   Num(50 + r1 * std::cos(a)) + " " + Num(55 + r1 * std::sin(a)) + "' stroke='#FFFFFF' stroke-width='4' stroke-linecap='round'/>";
        }
    return svg + "</svg>";
}

std::string BubbleSvg() {
    // The rim reaches 46 plus half its stroke, 47.75, and so stays inside the 50 units from centre
    // to edge.
    return Open(100, 100) +
           "<circle cx='50' cy='50' r='46' fill='#BFE9FF' fill-opacity='0.28' stroke='#FFFFFF' stroke-width='3.5' "
           "stroke-opacity='0.9'/>"
           "<circle cx='50' cy='50' r='42' fill='none' stroke='#8FD3FF' stroke-width='2' stroke-opacity='0.6'/>"
           "<path d='M22 40 Q28 22 46 18' stroke='#FFFFFF' stroke-width='7' stroke-linecap='round' fill='none' "
           "stroke-opacity='0.85'/>"
           "<circle cx='70' cy='72' r='5' fill='#FFFFFF' fill-opacity='0.6'/></svg>";
}

std::string BubbleBurstSvg(int frame) {
    // Frame 0 starts at t = 0.2 and frame 4 reaches 1, so the first picture already shows the
    // splash under way.
    const float t = static_cast<float>(frame + 1) / BUBBLE_BURST_FRAMES;
    const float pi = std::numbers::pi_v<float>;
    std::string svg = Open(100, 100);
    // Over the five frames the ring grows from 41.6 to 48 while the opacity falls from 0.84 to
    // 0.2.
    const float ring = 40 + 8 * t, opacity = 1 - t * 0.8f;
    svg += "<circle cx='50' cy='50' r='" + Num(ring) + "' fill='none' stroke='#FFFFFF' stroke-width='" + Num(4 - 2 * t) +
           "' stroke-dasharray='10 12' stroke-opacity='" + Num(opacity) + "'/>";
    for (int i = 0; i < 10; ++i) {
        // Ten drops move out from radius 33.6 to 48 and shrink from 3.5 to 1.5, ending on the
        // ring.
        const float a = 2 * pi * static_cast<float>(i) / 10, r = 30 + 18 * t;
        svg += "<circle cx='" + Num(50 + r * std::cos(a)) + "' cy='" + Num(50 + r * std::sin(a)) + "' r='" +
               Num(4 - 2.5f * t) + "' fill='#DFF4FF' fill-opacity='" + Num(opacity) + "'/>";
    }
    return svg + "</svg>";
}

std::vector<std::string> SquareSvgs() {
    // The stroke is centred on the rectangle's edge, so the outline covers 3 to 97 and is not cut
    // off.
    return {Open(100, 100) + "<rect x='8' y='8' width='84' height='84' rx='14' fill='none' stroke='#FFFFFF' stroke-width='10'/></svg>",
            Open(100, 100) + "<rect x='6' y='6' width='88' height='88' rx='16' fill='#FFFFFF'/></svg>"};
}

}  // namespace effects::art
