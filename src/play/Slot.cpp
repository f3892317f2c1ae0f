/*
 * Orders slots for the neighbour search; two null slots count as equal.
 */
#include "play/Slot.h"

namespace play {

bool Slot::Less(const Slot* a, const Slot* b) {
    if (!b) return false;
    if (!a) return true;
    return a->sqrMagnitude < b->sqrMagnitude;
}

}  // namespace play
