#pragma once

#include <optional>
#include <vector>

#include "generation/RandomSource.h"

namespace tessera::generation {

// Layout of the pieces on the table. Everything is integer pixels (100 per
// world unit), x to the right and y up; a rectangle is its lower-left corner
// and its extent.

struct Bod2D {
    int X = 0;
    int Y = 0;

    friend bool operator==(const Bod2D&, const Bod2D&) = default;
};

// A card: the bounding box of one piece.
struct Karta {
    int Id = 0;         // the piece's position in the solution
    int IdKarty = 0;    // what the card stands for (the BlockId)
    int IndexUhla = 0;  // carried for the caller, not used by the layout
    int RozmerX = 0;    // current size, shrunk while an area is divided
    int RozmerY = 0;
    int PocetKariet = 1;  // copies to place
    int VstupnyRozmerX = 0;  // size as given, used for the final placement
    int VstupnyRozmerY = 0;

    Karta(int id, int idKarty, int indexUhla, int x, int y, int poc)
        : Id(id), IdKarty(idKarty), IndexUhla(indexUhla), RozmerX(x), RozmerY(y), PocetKariet(poc),
          VstupnyRozmerX(x), VstupnyRozmerY(y) {}
};

// An area: an input place of the board, or an output cell holding one card.
struct Plocha2D {
    Bod2D PociatocnyBod;
    int DlzkaX = 0;
    int DlzkaY = 0;
    std::optional<Karta> kartaPlochy;

    Plocha2D(Bod2D corner, int dlzkaX, int dlzkaY) : PociatocnyBod(corner), DlzkaX(dlzkaX), DlzkaY(dlzkaY) {}
    Plocha2D(Bod2D corner, int dlzkaX, int dlzkaY, const Karta& karta)
        : PociatocnyBod(corner), DlzkaX(dlzkaX), DlzkaY(dlzkaY), kartaPlochy(karta) {}
};

// A placement: the centre of a card.
struct PolohaKarty {
    Bod2D poloha;
    Karta karta;
};

// One cell of the grid an area is divided into.
struct PolozkaMriezky {
    int riadok = 0;
    int stlpec = 0;
    int pocetPloch = 1;          // 2 once it has absorbed a neighbour
    bool aktivnaPloska = true;   // false once a neighbour absorbed it
    Plocha2D ploska;
};

// Deals the cards to the input areas roughly in proportion to their sizes,
// divides every area into one cell per card (strips, or a grid with some
// cells joined in pairs) and puts each card at a random point of its cell.
// Every card is placed exactly once, whatever the areas look like.
class Rozmiestnenie {
public:
    Rozmiestnenie(std::vector<Plocha2D> plochy, std::vector<Karta> _karty, RandomSource& random);

    // Runs the whole layout again with new random draws.
    void GenerovatPolohy();

    const std::vector<PolohaKarty>& UmiestnenieKarty() const { return umiestnenieKarty; }
    const std::vector<Plocha2D>& VystupnePlochy() const { return vystupnePlochy; }
    const std::vector<std::vector<Karta>>& KartyVstupnejPlochy() const { return kartyVstupnejPlochy; }
    int XMax() const { return xMax; }
    int YMax() const { return yMax; }

private:
    enum class Smer { Hore, Dole, Vpravo, Vlavo };

    void RozdelKartyNaVstupnePlochy();
    void RozdelPlochuNaPlosky(int index);
    void generPolohyKarty();

    void zmensenieKariet(int index);
    void upravimeKarty(double pomer, int index);
    void SizeFactors(int index, int& kx, int& ky) const;
    void upravaMriezky(int rows, int cols, int t);
    bool JeSpojenieMozne(int r, int c, Smer smer) const;
    int pocetMoznychSpojeniPolozky(int r, int c) const;
    bool isDalsieSpojenie() const;
    void spojPolozkyMriezky(int r, int c, Smer smer);
    void vlozMriezkyVystupnePlochy(const Plocha2D& plocha, std::vector<Karta>& placing);

    PolozkaMriezky& Mriezka(int r, int c) { return mriezka[static_cast<std::size_t>(r * mriezkaCols + c)]; }
    const PolozkaMriezky& Mriezka(int r, int c) const {
        return mriezka[static_cast<std::size_t>(r * mriezkaCols + c)];
    }

    RandomSource& random;
    std::vector<Plocha2D> vstupnePlochy;
    std::vector<Karta> karty;
    std::vector<std::vector<Karta>> kartyVstupnejPlochy;
    std::vector<Plocha2D> vystupnePlochy;
    std::vector<PolohaKarty> umiestnenieKarty;
    std::vector<PolozkaMriezky> mriezka;  // rows x cols of the area being divided
    int mriezkaRows = 0;
    int mriezkaCols = 0;
    int xMax = 0;
    int yMax = 0;
};

}  // namespace tessera::generation
