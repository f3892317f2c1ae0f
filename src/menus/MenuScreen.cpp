/*
 * Converts a colour name by way of BoardPicture's own colour type, and supplies the eye drawing as
 * SVG text.
 */
#include "menus/MenuScreen.h"

#include "character/BoardPicture.h"
#include "engine/ui/RectTransform.h"

namespace menus {

engine::Color PictureColor(std::string_view colorName) {
    return character::BoardPicture::ToColor(character::BoardPicture::ColorFromName(colorName));
}

// A string literal, so the pointer stays valid throughout the run and must not be freed.
const char* EyeSvg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' viewBox='0 0 40 40'>"
           "<circle cx='20' cy='20' r='17' fill='#FFFFFF' stroke='#2B3A66' stroke-width='3'/>"
           "<circle cx='23' cy='17' r='8' fill='#2B3A66'/></svg>";
}

}  // namespace menus
