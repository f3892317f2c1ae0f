#pragma once

#include <array>
#include <optional>
#include <vector>

#include "generation/BoardCells.h"
#include "generation/Blocks.h"
#include "generation/HraciePole.h"
#include "generation/RandomSource.h"
#include "generation/Tah.h"

namespace tessera::generation {

// The tiling solver and its state for one generation: the board, the
// catalogue and the move list. RunAttempt is one bounded depth-first search
// that always covers the first free cell; the game runs one attempt per
// frame until one succeeds.
//
// Nothing is allocated once the set is built: moves live in storage reserved
// for the most pieces the board can hold, shape cells are precomputed per
// orientation, the first free cell is found from the last anchor instead of
// from the board's start, and "is anything left to try" is a running count
// instead of a walk over the move list.
class BlockSet {
public:
    static constexpr int MAX_POCET_KROKOV = 10000;  // an attempt makes at most this + 1 placement tests

    BlockSet(HraciePole hraciePole, Blocks kocky);

    // The solver for a board, on the full 12 x 15 grid (rows x columns) with
    // 1 at [y, x] of every cell and the sorted solver catalogue.
    static BlockSet ForBoard(const BoardCells& board);

    const HraciePole& GetHraciePole() const { return hraciePole; }
    const Blocks& GetKocky() const { return kocky; }
    const ZoznamTahov& GetTahyList() const { return TahyList; }
    std::optional<Suradnice2D> GetAktBod() const { return aktBod; }

    // Takes moves from elsewhere (a stored solution) as the solution.
    void SetTahyList(ZoznamTahov tahy);

    // One attempt from a clean board with a freshly shuffled catalogue.
    // True when every cell is covered; the move list is then the tiling, in
    // placement order. On failure the move list is empty.
    bool RunAttempt(RandomSource& random);
    // Placement tests made by the last attempt.
    int StepCount() const { return stepCount; }

    // The single steps of the search, as the attempt uses them.
    bool IsVolneMiestoPreKocku() const;
    void PolozKockuNaVolneMiesto();
    void VyradPoslednuKocku(Suradnice2D bod);
    void ZmazPoslednyTah();
    void PushTah(const Tah& tah);
    bool DalsiTah(RandomSource& random);
    bool IsDalsiTah() const { return TahyList.zoznamTahov.empty() || movesWithAlternative > 0; }

private:
    const HraciePole::Footprint& FootprintOf(const PCBlockIndexUhla& alternative) const {
        return footprints[static_cast<std::size_t>(alternative.IdKocky)][static_cast<std::size_t>(alternative.IndexUhla)];
    }
    bool HasAlternative(const Tah& tah) const;
    bool Advance(RandomSource& random);
    void ClearTahy();
    void Shuffle(RandomSource& random);
    void RefreshAlternative(std::size_t moveIndex);

    HraciePole hraciePole;
    Blocks kocky;
    ZoznamTahov TahyList;
    std::optional<Suradnice2D> aktBod;

    std::array<std::array<HraciePole::Footprint, ANGLE_COUNT>, BLOCK_ID_COUNT> footprints{};
    std::vector<int> maxIndexByOrdinal;     // MaxIndexKocky of the current shuffle
    std::vector<char> hasAlternative;       // per move, kept beside the move list
    int movesWithAlternative = 0;
    int stepCount = 0;
};

}  // namespace tessera::generation
