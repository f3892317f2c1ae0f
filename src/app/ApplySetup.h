#pragma once
#include "app/Setup.h"

namespace app {

// Puts a grown-up's settings into force for this run, once the engine is up:
// the rules the screens obey, and the preferences they set (not saved, so the
// file keeps deciding at the next start).
void ApplySetup(const Setup& setup);

}  // namespace app
