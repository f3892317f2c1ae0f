#pragma once
// A check a test run turns on: every text drawn is looked at, and standard
// error is told, once per text, of one that overflows its box or, in the
// pseudo-language, one whose words did not come from the catalogue; and of
// every message asked for that the shown catalogue lacks.
#include "engine/Math.h"

namespace engine {

class Text;

namespace TextCheck {

void Enable(bool on);
bool Enabled();
// The drawn block and the box, in pixels.
void See(const Text& text, Vec2 block, Vec2 box);
// How many texts were told of so far.
int Findings();

}  // namespace TextCheck
}  // namespace engine
