#pragma once

#include <span>
#include <vector>

#include "generation/BlockId.h"
#include "generation/ShapeGrid.h"

namespace tessera::generation {

// One shape of a solver catalogue: its identity and its orientations. The
// grids are the shared static ones below; a Block only points at them.
class Block {
public:
    // Every orientation of every shape, rows listed bottom row first.
    static constexpr ShapeGrid O_Tetromino = MakeGrid("XX/XX");
    static constexpr ShapeGrid T_Tetromino_0 = MakeGrid(".X./XXX");
    static constexpr ShapeGrid T_Tetromino_90 = MakeGrid(".X/XX/.X");
    static constexpr ShapeGrid T_Tetromino_180 = MakeGrid("XXX/.X.");
    static constexpr ShapeGrid T_Tetromino_270 = MakeGrid("X./XX/X.");
    static constexpr ShapeGrid I_Tetromino_0 = MakeGrid("X/X/X/X");
    static constexpr ShapeGrid I_Tetromino_90 = MakeGrid("XXXX");
    static constexpr ShapeGrid L_Tetromino_0 = MakeGrid("XX/X./X.");
    static constexpr ShapeGrid L_Tetromino_90 = MakeGrid("X../XXX");
    static constexpr ShapeGrid L_Tetromino_180 = MakeGrid(".X/.X/XX");
    static constexpr ShapeGrid L_Tetromino_270 = MakeGrid("XXX/..X");
    static constexpr ShapeGrid J_Tetromino_0 = MakeGrid("XX/.X/.X");
    static constexpr ShapeGrid J_Tetromino_90 = MakeGrid("XXX/X..");
    static constexpr ShapeGrid J_Tetromino_180 = MakeGrid("X./X./XX");
    static constexpr ShapeGrid J_Tetromino_270 = MakeGrid("..X/XXX");
    static constexpr ShapeGrid S_Tetromino_0 = MakeGrid("XX./.XX");
    static constexpr ShapeGrid S_Tetromino_90 = MakeGrid(".X/XX/X.");
    static constexpr ShapeGrid Z_Tetromino_0 = MakeGrid(".XX/XX.");
    static constexpr ShapeGrid Z_Tetromino_90 = MakeGrid("X./XX/.X");
    static constexpr ShapeGrid K5_7_0 = MakeGrid("XX/XX/X.");
    static constexpr ShapeGrid K5_7_90 = MakeGrid("XX./XXX");
    static constexpr ShapeGrid K5_7_180 = MakeGrid(".X/XX/XX");
    static constexpr ShapeGrid K5_7_270 = MakeGrid("XXX/.XX");
    static constexpr ShapeGrid K5_8_0 = MakeGrid("X/X/X/X/X");
    static constexpr ShapeGrid K5_8_90 = MakeGrid("XXXXX");
    static constexpr ShapeGrid K5_9_0 = MakeGrid(".X./XXX/.X.");
    static constexpr ShapeGrid K5_10_0 = MakeGrid("XXX/X.X");
    static constexpr ShapeGrid K5_10_90 = MakeGrid("XX/X./XX");
    static constexpr ShapeGrid K5_10_180 = MakeGrid("X.X/XXX");
    static constexpr ShapeGrid K5_10_270 = MakeGrid("XX/.X/XX");
    static constexpr ShapeGrid K5_11_0 = MakeGrid("XXX/X../X..");
    static constexpr ShapeGrid K5_11_90 = MakeGrid("X../X../XXX");
    static constexpr ShapeGrid K5_11_180 = MakeGrid("..X/..X/XXX");
    static constexpr ShapeGrid K5_11_270 = MakeGrid("XXX/..X/..X");
    static constexpr ShapeGrid K5_12_0 = MakeGrid(".XX/XX./X..");
    static constexpr ShapeGrid K5_12_90 = MakeGrid("X../XX./.XX");
    static constexpr ShapeGrid K5_12_180 = MakeGrid("..X/.XX/XX.");
    static constexpr ShapeGrid K5_12_270 = MakeGrid("XX./.XX/..X");
    static constexpr ShapeGrid K5_13_0 = MakeGrid("XX./.X./.XX");
    static constexpr ShapeGrid K5_13_90 = MakeGrid("..X/XXX/X..");
    static constexpr ShapeGrid K5_14_0 = MakeGrid(".XX/.X./XX.");
    static constexpr ShapeGrid K5_14_90 = MakeGrid("X../XXX/..X");
    static constexpr ShapeGrid K5_15_0 = MakeGrid("XX/X./X./X.");
    static constexpr ShapeGrid K5_15_90 = MakeGrid("X.../XXXX");
    static constexpr ShapeGrid K5_15_180 = MakeGrid(".X/.X/.X/XX");
    static constexpr ShapeGrid K5_15_270 = MakeGrid("XXXX/...X");
    static constexpr ShapeGrid K5_16_0 = MakeGrid("XX/.X/.X/.X");
    static constexpr ShapeGrid K5_16_90 = MakeGrid("XXXX/X...");
    static constexpr ShapeGrid K5_16_180 = MakeGrid("X./X./X./XX");
    static constexpr ShapeGrid K5_16_270 = MakeGrid("...X/XXXX");
    static constexpr ShapeGrid K5_17_0 = MakeGrid("X./XX/XX");
    static constexpr ShapeGrid K5_17_90 = MakeGrid(".XX/XXX");
    static constexpr ShapeGrid K5_17_180 = MakeGrid("XX/XX/.X");
    static constexpr ShapeGrid K5_17_270 = MakeGrid("XXX/XX.");
    static constexpr ShapeGrid K5_18_0 = MakeGrid(".X./.X./XXX");
    static constexpr ShapeGrid K5_18_90 = MakeGrid("..X/XXX/..X");
    static constexpr ShapeGrid K5_18_180 = MakeGrid("XXX/.X./.X.");
    static constexpr ShapeGrid K5_18_270 = MakeGrid("X../XXX/X..");

    // The orientations of any of the 19 shapes, angle index order; empty for
    // a value outside BlockId. Pieces and hints read their cells from here.
    static std::span<const ShapeGrid* const> GridsOf(int blockId);

    // Both indices take currentIndex when vystIndex is not given.
    Block(int currentIndex, const ShapeGrid& g0);
    Block(int vystIndex, int currentIndex, const ShapeGrid& g0);
    Block(int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90);
    Block(int vystIndex, int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90);
    Block(int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90, const ShapeGrid& g180, const ShapeGrid& g270);
    Block(int vystIndex, int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90, const ShapeGrid& g180,
          const ShapeGrid& g270);

    // Column of the leftmost square of row 0 of orientation angle, which
    // the solver lays on the anchor cell. Throws std::out_of_range for an
    // orientation the shape does not have.
    int LeftmostColumn(int angle) const;

    int OutwardId = 0;  // the BlockId this shape reports outward
    int SortKey = 0;    // sort key of the catalogue list
    std::vector<const ShapeGrid*> gridsByAngle;  // list position = angle index
};

}  // namespace tessera::generation
