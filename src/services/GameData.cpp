/*
 * Picks the record array that belongs to a level mode, with the one switch in the const overload
 * and the other overload reusing it.
 */
#include "services/GameData.h"

namespace tessera::services {

LevelRecords* GameData::RecordsFor(LevelMode mode) {
    // Casting const away is allowed because this overload runs only on a non-const object.
    return const_cast<LevelRecords*>(static_cast<const GameData*>(this)->RecordsFor(mode));
}

const LevelRecords* GameData::RecordsFor(LevelMode mode) const {
    switch (mode) {
        case LevelMode::Normal: return &NonRotatable;
        case LevelMode::Hard: return &Rotatable;
        case LevelMode::NormalTimed: return &NonRotatableTimed;
        case LevelMode::HardTimed: return &RotatableTimed;
    }
    return nullptr;
}

}  // namespace tessera::services
