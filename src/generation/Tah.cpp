#include "generation/Tah.h"

#include <chrono>
#include <random>

namespace tessera::generation {

namespace {

std::mt19937& MoveGenerator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

Tah::Tah(Suradnice2D _bod, PCBlockIndexUhla _pckocky)
    : bod(_bod), PcKockyIndexUhla(_pckocky), indexPrvejKocky(_pckocky.PCKocky),
      indexUhlaPrvejKocky(_pckocky.IndexUhla) {}

Tah::Tah(Suradnice2D _bod, const Blocks& _kocky, int poslKocka) : bod(_bod) {
    const int ordinal = (poslKocka + 1) % _kocky.Count();
    const int maxIndex = _kocky.MaxIndexKocky(ordinal);
    int angle = 0;
    if (maxIndex > 0) angle = std::uniform_int_distribution<int>(0, 999)(MoveGenerator()) % (maxIndex + 1);
    PcKockyIndexUhla = {ordinal, _kocky.ZoznamKociek[static_cast<std::size_t>(ordinal)].IndexVystupny, angle};
    indexPrvejKocky = ordinal;
    indexUhlaPrvejKocky = angle;
}

void Tah::SeedGenerator(std::uint32_t seed) { MoveGenerator().seed(seed); }

}  // namespace tessera::generation
