#pragma once
// Where an upright picture lands in whole pixels. A picture is rasterised at
// its drawn size rounded to whole pixels; placing its two edges by rounding
// each on its own can make the copy one pixel wider or narrower than the
// picture (602.7 wide from x = 338.6 gives 603 texels but 602 pixels), and a
// copy of another size takes the scaled path: slow, and blurred. So when the
// drawn size rounds to the picture's size, the copy keeps the picture's size.
namespace engine {

struct PixelSpan {
    int start = 0;
    int length = 0;
    bool operator==(const PixelSpan&) const = default;
};

// One axis: the drawn span from `start` for `size` pixels, of a picture
// `texels` wide along it.
PixelSpan SnapSpan(float start, float size, int texels);

}  // namespace engine
