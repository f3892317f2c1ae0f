/*
 * Picks the progress array that belongs to a level mode.
 */
#include "services/GameData.h"

namespace tessera::services {

Urovne* GameData::UrovneFor(LevelMode mode) {
    // The cast is sound because this object is itself not const; the mapping stays in one place.
    return const_cast<Urovne*>(static_cast<const GameData*>(this)->UrovneFor(mode));
}

const Urovne* GameData::UrovneFor(LevelMode mode) const {
    switch (mode) {
        case LevelMode::Normal: return &NonRotatable;
        case LevelMode::Hard: return &Rotatable;
        case LevelMode::NormalTimed: return &NonRotatableTimed;
        case LevelMode::HardTimed: return &RotatableTimed;
    }
    return nullptr;
}

}  // namespace tessera::services
