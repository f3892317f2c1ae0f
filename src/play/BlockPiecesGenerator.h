#pragma once
// Makes what a level needs once its board lies on the table: a tiling of the
// level's cells (the solver, attempts each frame within a budget for up to
// 3 s of game time, else a stored solution), one hidden hint per piece at its
// solved place, and the pieces, laid out around the board and turned at
// random in the rotatable modes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "generation/BlockSet.h"
#include "generation/PieceSettling.h"

namespace play {

class BlockHint;
class BlockPiece;
class BlockTable;
struct LevelDescription;

class BlockPiecesGenerator : public engine::Component {
public:
    static constexpr int MAX_STEPS = tessera::generation::BlockSet::MAX_STEPS;
    static constexpr float MAX_LOADING_TIME_SEC = 3.0f;
    // Wall-clock time per frame the solver's attempts may take: an attempt
    // costs tens of microseconds, so most boards are tiled in the first frame
    // and a frame still leaves room for drawing.
    static constexpr double ATTEMPT_BUDGET_SEC = 0.004;
    // A seeded run must replay frame for frame on any machine, so it counts
    // the budget in attempts at this cost each (about 150 a frame).
    static constexpr double NOMINAL_ATTEMPT_SEC = 26e-6;

    struct PieceTemplate {
        int blockId = 0;
        std::string path;
    };
    struct HintTemplate {
        int blockId = 0;
        int angleIndex = 0;
        std::string path;
    };

    // What a generation cost, for the figures a child feels.
    struct Stats {
        int solverFrames = 0;       // frames with solver attempts
        int attempts = 0;
        bool fromStoredSolution = false;
        double hintsSeconds = 0;    // wall-clock time of the hints
        double blocksSeconds = 0;   // layout and piece creation
        tessera::generation::PieceSettling::Result settling;  // what the settling step moved
        double settlingSeconds = 0;
    };

    BlockTable* table = nullptr;
    std::vector<PieceTemplate> pieceTemplates;
    std::vector<HintTemplate> hintTemplates;
    // Tests may cap the solver's time to reach the stored solutions at once.
    float maxLoadingTime = MAX_LOADING_TIME_SEC;
    double attemptBudget = ATTEMPT_BUDGET_SEC;  // at least one attempt runs per frame
    // The clock of that budget, in seconds; none reads the wall clock (or, in
    // a seeded run, counts attempts). Tests script it to fix how many attempts
    // a frame holds.
    std::function<double()> budgetClock;

    int CurrentOrder() const { return currentOrder; }
    const Stats& GetStats() const { return stats; }
    // Why the last generation could not complete; empty when it did.
    const std::string& Error() const { return error; }
    const tessera::generation::BlockSet* GetBlockSet() const { return blockSet ? &*blockSet : nullptr; }

    // The whole generation for this level, whose board lies on the table;
    // onComplete runs at its end (not when it failed). The description must
    // outlive the routine (the level's controller owns it).
    engine::Routine Generate(const LevelDescription& level, std::function<void()> onComplete);

    BlockPiece* GeneratePiece(int id, engine::Vec3 position, int angleIndex, bool rotatablePieces,
                              bool showBlockShadow);
    BlockHint* GenerateHint(int blockId, int angleIndex, int col, int row, engine::Vec2 offset);

private:
    engine::Routine GenerateSolution(bool& result);
    engine::Routine LoadSolutionFromFile();
    void GenerateHints();
    void GenerateBlocks();

    const LevelDescription* level = nullptr;  // of the generation running
    std::optional<tessera::generation::BlockSet> blockSet;
    tessera::generation::SeededRandomSource random{0};  // the level start's draws, seeded per generation
    int currentOrder = 0;
    Stats stats;
    std::string error;
};

}  // namespace play
