/*
 * Builds search moves, noting the shape and angle each starts from so that its cycles can end
 * there.
 */
#include "generation/Move.h"

#include "generation/RandomSource.h"

namespace tessera::generation {

Move::Move(CellPos anchor, Alternative alternative)
    : anchor(anchor), Choice(alternative), firstOrdinal(alternative.Ordinal),
      firstAngle(alternative.Angle) {}

Move::Move(CellPos anchor, const Blocks& blocks, int lastOrdinal, SplitMix& draws) : anchor(anchor) {
    // Both -1 and the last ordinal lead to 0.
    const int ordinal = (lastOrdinal + 1) % blocks.Count();
    const int maxIndex = blocks.LastAngle(ordinal);
    int angle = 0;
    // A shape with a single orientation consumes no draw.
    if (maxIndex > 0) angle = static_cast<int>(draws.Below(1000)) % (maxIndex + 1);
    Choice = {ordinal, blocks.Catalogue[static_cast<std::size_t>(ordinal)].OutwardId, angle};
    firstOrdinal = ordinal;
    firstAngle = angle;
}

}  // namespace tessera::generation
