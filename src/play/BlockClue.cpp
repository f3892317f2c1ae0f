#include "play/BlockClue.h"
