#pragma once
// One cell of the board picture that a piece can occupy. Its position is the
// world position of its object: the centre of the cell.
#include "engine/Component.h"

namespace play {

class Slot : public engine::Component {
public:
    int id = 0;                   // index of the cell's definition in the board template
    engine::Vec2i gridPosition;   // (column, row), row 0 at the bottom

    bool Occupied() const { return occupied; }
    void SetOccupied(bool value) { occupied = value; }
    bool CoveredWithHint() const { return coveredWithHint; }
    void SetCoveredWithHint(bool value) { coveredWithHint = value; }
    // Scratch value of the neighbour search: squared distance to the anchor cell.
    float SqrMagnitude() const { return sqrMagnitude; }
    void SetSqrMagnitude(float value) { sqrMagnitude = value; }

    engine::Vec2 Position() const { return GetTransform().Position().xy(); }

    // No slot sorts below every slot; otherwise by SqrMagnitude.
    static bool Less(const Slot* a, const Slot* b);

private:
    bool occupied = false;
    bool coveredWithHint = false;
    float sqrMagnitude = 0;
};

}  // namespace play
