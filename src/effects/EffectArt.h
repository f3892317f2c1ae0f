#pragma once
// The effects' pictures, drawn here as SVG text: balloons in several colours
// with their strings, their pop frames, soap bubbles and their splash, and
// the drifting squares.
#include <string>
#include <vector>

namespace effects::art {

// Balloon colours, "#RRGGBB", in the order of their pictures.
const std::vector<std::string>& BalloonColors();
// A balloon with its knot and a curling string; 100 x 200 units, the body's
// centre at (50, 55).
std::string BalloonSvg(const std::string& color);
// Frame 0..3 of a balloon's pop, same frame as BalloonSvg.
std::string BalloonBurstSvg(const std::string& color, int frame);
inline constexpr int BUBBLE_BURST_FRAMES = 5;
std::string BubbleSvg();
std::string BubbleBurstSvg(int frame);
// A square outline and a filled square, white (tinted by the square's colour).
std::vector<std::string> SquareSvgs();

}  // namespace effects::art
