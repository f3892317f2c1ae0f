#pragma once
// Makes an SVG document draw at exactly width x height pixels. The rasteriser
// keeps the aspect ratio and rounds up, which can leave a sprite one pixel off
// its slot; rewriting the root element's size (and turning off aspect fitting)
// lets the picture be drawn 1:1 at the size it is shown, which keeps it crisp.
#include <string>
#include <string_view>

namespace engine::sdl {

// Returns the document with the root <svg> element's width, height and
// preserveAspectRatio set; a viewBox is added from the original size when the
// document has none. A document without a root <svg> element is returned as is.
std::string SizeSvgRoot(std::string_view svg, int width, int height);

}  // namespace engine::sdl
