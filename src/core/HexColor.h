#pragma once
// Picture colours as 0xRRGGBB values.
#include <cstdint>

namespace core {

enum class HexColor : int32_t {
    None = 16777215,  // white: the coloured layer is hidden
    DarkGreen = 44877,
    Red = 14490145,
    LightGreen = 10144316,
    Blue = 4759246,
    Turquoise = 48851,
    Purple = 9860532,
    Orange = 16088352,
    Yellow = 16764163,
    LightPink = 16166349,
    DarkPink = 15293858,
    Brown = 14584671,
};

}  // namespace core
