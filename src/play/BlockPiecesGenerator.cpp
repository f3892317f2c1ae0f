/*
 * Fills a level in three steps: finds a tiling of its cells, makes a hidden hint for each move,
 * then lays out the loose pieces. Generate is a coroutine that awaits the solver and, if that runs
 * out of time, a stored solution; both leave their moves in the block set, which the hints and
 * pieces then read. Failures are collected as text in the error member, and the completion
 * callback runs only when it is empty. One seeded random source serves the level, so the order of
 * its draws is part of the result.
 */
#include "play/BlockPiecesGenerator.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "generation/PieceLayout.h"
#include "generation/SolutionFile.h"
#include "generation/Move.h"
#include "play/Board.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"
#include "play/LevelDescription.h"

namespace play {
namespace {

// Wall-clock time for the set-up figures; the game itself never reads it.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace
namespace {

namespace gen = tessera::generation;

}  // namespace

engine::Routine BlockPiecesGenerator::Generate(const LevelDescription& description, std::function<void()> onComplete) {
    error.clear();
    stats = {};
    // Kept as a pointer for the helper routines, which read it again after frames have passed.
    level = &description;
    if (!table || !table->GetBoard()) {
        error = "there is no board to generate pieces for";
        co_return;
    }
    blockSet.emplace(gen::BlockSet::ForBoard(level->cells));
    // Every draw of the level's start (the solver, a stored solution's choice,
    // the layout) comes from a source of its own, seeded once from the
    // engine's: a seeded run replays its levels, and the pieces do not depend
    // on how many frames the solver took or on what else drew meanwhile.
    random = gen::SeededRandomSource(static_cast<std::uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    // The move draws are seeded from this level's source, not from the engine, so starting a level
    // takes a single draw from the engine's sequence.
    blockSet->SeedMoveDraws(static_cast<std::uint32_t>(random.Range(0, std::numeric_limits<int>::max())));
    bool solved = false;
    co_await GenerateSolution(solved);
    if (!solved) {
        co_await LoadSolutionFromFile();
        // Without a tiling there is no move list to build from, so the routine ends before making
        // hints or pieces.
        if (!error.empty()) co_return;
    }
    double t0 = WallSeconds();
    GenerateHints();
    double t1 = WallSeconds();
    GenerateBlocks();
    stats.hintsSeconds = t1 - t0;
    stats.blocksSeconds = WallSeconds() - t1;
    // Checked once for both steps: a missing template does not stop the loops, so some objects may
    // already be on the table when the callback is withheld.
    if (!error.empty()) co_return;
    // Hands the shared counter on from the dealt pieces, so the first one picked up is drawn above
    // the rest. Twelve pieces counted from 0 end at 24, and the first pick-up gets 26.
    BlockPiece::LastSortingOrder = currentOrder;
    if (onComplete) onComplete();
}

// Sets the result to true as soon as an attempt tiles the board, or to false once the game time is
// used up. The caller's flag is a reference and must live until the routine ends.
engine::Routine BlockPiecesGenerator::GenerateSolution(bool& result) {
    const bool replayable = engine::Random::IsSeeded();
    double counted = 0;
    // A scripted clock comes first. In a seeded run each reading advances a counter by one
    // attempt's nominal cost, so the number of readings, not the machine's speed, decides when a
    // frame's share is spent.
    const auto now = [this, replayable, &counted] {
        if (budgetClock) return budgetClock();
        return replayable ? counted += NOMINAL_ATTEMPT_SEC : WallSeconds();
    };
    float accumulated = 0;
    for (;;) {
        // As many whole attempts as the frame's budget holds, each the same
        // search with the same draws as one attempt a frame would make; the
        // pieces are laid out in the frame that found the tiling.
        ++stats.solverFrames;
        const double until = now() + attemptBudget;
        // The test comes after the attempt, so even a zero budget gives one attempt a frame. In a
        // seeded run 153 attempts count 0.003978 s, still below 0.004, and the 154th reaches
        // 0.004004 and ends the frame's share.
        do {
            ++stats.attempts;
            if (blockSet->RunAttempt(random)) {
                result = true;
                co_return;
            }
        } while (now() < until);
        co_await engine::NextFrame{};
        // The limit is game time, so a slow frame does not shorten the search.
        accumulated += engine::Time::DeltaTime();
        // Tested after a frame has passed, so a limit of 0 still allows one frame of attempts
        // before the stored solution is used.
        if (accumulated >= maxLoadingTime) {
            result = false;
            co_return;
        }
    }
}

engine::Routine BlockPiecesGenerator::LoadSolutionFromFile() {
    // Set on entry, so it records that the solver gave up, even if the stored solution then fails
    // to load.
    stats.fromStoredSolution = true;
    if (level->isPicture) {
        // A saved picture carries its tilings, checked when it was read.
        const auto& solutions = level->pictureSolutions;
        if (solutions.empty()) {
            error = "the picture " + level->name + " holds no stored solution";
            co_return;
        }
        // The index is drawn from the level's own source, so a replayed level picks the same
        // stored tiling.
        const int k = random.Range(0, static_cast<int>(solutions.size()));
        blockSet->SetMoveList(gen::MovesFromStoredSolution(solutions[static_cast<std::size_t>(k)]));
        co_return;
    }
    const std::string& name = level->name;
    const std::string path = std::string(core::Constants::ResourceAddress::Solutions) + name;
    auto request = engine::Resources::LoadBytesAsync(path);
    co_await request;
    if (!request.Result()) {
        error = "the board could not be tiled in time and its stored solution " + path + " (assets/solutions/" +
                name + ") is missing";
        co_return;
    }
    const gen::SolutionFileReader reader(*request.Result());
    // Two failures share this branch: a file that cannot be parsed, and a valid one with a count
    // of zero, from which no index could be drawn.
    if (!reader.IsValid() || reader.Count() <= 0) {
        error = "the stored solution " + path + " cannot be read: " +
                (reader.IsValid() ? std::string("it holds no solution") : reader.Error());
        co_return;
    }
    std::string why;
    const int k = random.Range(0, reader.Count());
    // The level's cells go in with the index, so a solution that cannot be used for this board
    // comes back empty with the reason in why.
    const auto solution = reader.ReadSolution(k, level->cells, why);
    if (!solution) {
        error = "the stored solution " + path + " cannot be used: " + why;
        co_return;
    }
    blockSet->SetMoveList(gen::MovesFromStoredSolution(*solution));
}

void BlockPiecesGenerator::GenerateHints() {
    const Board& board = *table->GetBoard();
    // Moves the grid's origin from the board's centre to its corner, 0.4 units per cell. On a
    // board 10 wide the shift is 4, so column 0 lands at x = -4.01 with the small nudge in
    // GenerateHint.
    const engine::Vec2 offset{0.4f * static_cast<float>(board.width), 0.4f * static_cast<float>(board.height)};
    for (const gen::Move& move : blockSet->GetMoveList().moves) {
        BlockHint* hint = GenerateHint(move.Choice.ShapeId, move.Choice.Angle, move.anchor.Col,
                                       move.anchor.Row, offset);
        if (!hint) error = "no hint template for shape " + std::to_string(move.Choice.ShapeId);
        // A null is stored too when no template fits, so a hint keeps the index of its move, the
        // numbering that the pieces' solutionIndex refers to.
        table->Hints.push_back(hint);
    }
}

BlockHint* BlockPiecesGenerator::GenerateHint(int blockId, int angleIndex, int col, int row, engine::Vec2 offset) {
    constexpr float cell = core::Constants::BLOCK_SIZE;
    const engine::Vec3 position{static_cast<float>(col) * cell - offset.x - 0.01f,
                                static_cast<float>(row) * cell - offset.y - 0.01f, 0};
    for (const HintTemplate& t : hintTemplates) {
        // Hints have a template per shape and angle, so both must match; pieces have one per shape
        // and are turned by their transform.
        if (t.blockId != blockId || t.angleIndex != angleIndex) continue;
        BlockHint* hint = engine::Templates::Instantiate<BlockHint>(t.path, table->GetBoard()->GetGameObject());
        if (!hint) return nullptr;
        hint->GetTransform().SetPosition(position);
        // Hidden straight after creation: BlockHint takes its first enable as its making and the
        // next as the reveal, so activating it later plays the reveal.
        hint->GetGameObject()->SetActive(false);
        hint->Initialize(col, row);
        return hint;
    }
    return nullptr;
}

// Lists the tiling in move order, lets the layout choose places and angles, then creates the
// pieces. The layout draws from the same source as the solver, after it.
void BlockPiecesGenerator::GenerateBlocks() {
    std::vector<gen::PieceLayout::Kind> tiling;
    for (const gen::Move& move : blockSet->GetMoveList().moves)
        tiling.push_back({move.Choice.ShapeId, move.Choice.Angle});
    const bool rotatable = level->IsRotatable();
    const bool showBlockShadow = engine::Prefs::GetInt(core::PlayerPreferences::SHOW_BLOCK_SHADOW,
                                                       core::Constants::SHOW_BLOCK_SHADOW_DEFAULT) > 0;
    // The layout, the angles of the rotatable modes and the settling step that
    // moves pieces off the picture, each other and the display's controls.
    const engine::Vec2 bounds = table->Bounds();
    const gen::PieceLayout::Result laid = gen::PieceLayout::Lay(
        level->cells, level->board.places, tiling, rotatable, gen::PlayTable::ForView(bounds.x, bounds.y), random);
    stats.settling = laid.settling;
    stats.settlingSeconds = laid.settlingSeconds;
    constexpr float ppu = core::Constants::PIXELS_PER_UNIT;
    for (size_t i = 0; i < laid.pieces.size(); ++i) {
        const gen::PieceLayout::Laid& piece = laid.pieces[i];
        // The layout works in pixels, so its centres are divided by the pixels per unit to give
        // world positions.
        BlockPiece* created = GeneratePiece(
            piece.blockId, {static_cast<float>(piece.centre.X) / ppu, static_cast<float>(piece.centre.Y) / ppu, 0},
            piece.angleIndex, rotatable, showBlockShadow);
        if (!created) {
            error = "no piece template for shape " + std::to_string(piece.blockId);
            continue;
        }
        // The id is the place in the layout, which differs from the place in Blocks once a piece
        // has been skipped for want of a template.
        created->SetId(static_cast<int>(i));
        created->solutionIndex = piece.solutionIndex;
        table->Blocks.push_back(created);
    }
}

BlockPiece* BlockPiecesGenerator::GeneratePiece(int id, engine::Vec3 position, int angleIndex, bool rotatablePieces,
                                                bool showBlockShadow) {
    for (const PieceTemplate& t : pieceTemplates) {
        if (t.blockId != id) continue;
        BlockPiece* piece = engine::Templates::Instantiate<BlockPiece>(t.path);
        if (!piece) return nullptr;
        engine::Transform& transform = piece->GetTransform();
        // Position and rotation come before Initialize, which clamps the one and derives the
        // shadow's offset from the other.
        transform.SetPosition(position);
        transform.SetRotation(BlockPiece::GetAngle(angleIndex));
        piece->Initialize(table, rotatablePieces, angleIndex, showBlockShadow);
        // Steps of 2 leave an order between neighbouring pieces. The counter is not reset by
        // Generate, so a second run on this component continues from the first.
        currentOrder += 2;
        piece->SetSortingOrder(currentOrder);
        return piece;
    }
    return nullptr;
}

}  // namespace play
