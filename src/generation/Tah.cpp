/*
 * Makes moves from a known alternative or by stepping to the next shape of the list, drawing
 * angles from one generator that all moves share.
 */
#include "generation/Tah.h"

#include "generation/RandomSource.h"

namespace tessera::generation {

namespace {

// The move type's own generator, shared by all moves, seeded once per run.
SplitMix& MoveGenerator() {
    static SplitMix generator(SplitMix::ClockSeed());
    return generator;
}

}  // namespace

Tah::Tah(Suradnice2D _bod, PCBlockIndexUhla _pckocky)
    : bod(_bod), PcKockyIndexUhla(_pckocky), indexPrvejKocky(_pckocky.PCKocky),
      indexUhlaPrvejKocky(_pckocky.IndexUhla) {}

Tah::Tah(Suradnice2D _bod, const Blocks& _kocky, int poslKocka) : bod(_bod) {
    // The step wraps round: -1 gives ordinal 0, and in a list of 10 shapes 9 gives 0 again. The
    // list must not be empty, as its count is the divisor.
    const int ordinal = (poslKocka + 1) % _kocky.Count();
    const int maxIndex = _kocky.MaxIndexKocky(ordinal);
    int angle = 0;
    if (maxIndex > 0) angle = static_cast<int>(MoveGenerator().Below(1000)) % (maxIndex + 1);
    PcKockyIndexUhla = {ordinal, _kocky.ZoznamKociek[static_cast<std::size_t>(ordinal)].IndexVystupny, angle};
    indexPrvejKocky = ordinal;
    indexUhlaPrvejKocky = angle;
}

void Tah::SeedGenerator(std::uint32_t seed) { MoveGenerator().Seed(seed); }

}  // namespace tessera::generation
