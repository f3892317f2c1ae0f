// Built only by the layer test: core may not see the game scene, so this
// include must not be found.
#include "play/Board.h"
