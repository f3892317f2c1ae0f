// Built only by the layer test, beside UpwardInclude.cpp: the same target sees
// its own layer and the layers below it, so the refusal there is the layer rule.
#include "core/Constants.h"
#include "engine/Event.h"
#include "engine/Math.h"
