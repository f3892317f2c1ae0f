#pragma once
// The templates of the game scene, registered by path: the board, its cells,
// one piece per shape, one hint per shape and orientation of the solver's
// catalogue, one clue per shape and clue orientation.
#include <string>
#include <vector>

#include "play/BlockCluePooler.h"
#include "play/BlockPiecesGenerator.h"

namespace play::templates {

inline constexpr const char* BOARD = "Play/Board";
inline constexpr const char* SLOT = "Play/Slot";

std::string PiecePath(int blockId);                  // "Play/Pieces/BlockPiece_7"
std::string HintPath(int blockId, int angleIndex);   // "Play/Hints/BlockHint_7_2"
std::string CluePath(int blockId, int angleIndex);   // "Play/Clues/BlockClue_7_1"

// Distinct orientations of a shape, minus one: 0, 1 or 3.
int MaxAngleIndex(int blockId);

void Register();

// The lists the generator and the clue pool are configured with.
std::vector<BlockPiecesGenerator::PieceTemplate> PieceTemplates();
std::vector<BlockPiecesGenerator::HintTemplate> HintTemplates();
std::vector<BlockCluePooler::ClueTemplate> ClueTemplates();

}  // namespace play::templates
