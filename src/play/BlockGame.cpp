/*
 * Takes a level from loading to its result, with gameState deciding what may happen next.
 * StartUpAsync reads the board, builds the table and has the pieces generated; OnGenerated then
 * sets the time limit and starts OnInitialized, which leads into play. OnUpdate advances the clock
 * and ends a timed level in OnFailed, while the board's completion event ends a level in
 * OnFinished, which scores and stores the result. An error while loading goes to CannotStart
 * instead.
 */
#include "play/BlockGame.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "generation/ScoreRules.h"
#include "play/Board.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "play/BlockPiecesGenerator.h"
#include "play/BlockTable.h"

namespace play {

void BlockGame::Awake() {
    BaseComponent::Awake();
    current = this;
    using P = core::PlayerPreferences;
    using C = core::Constants;
    IsHeadUpDisplayActive = engine::Prefs::GetInt(P::SHOW_IN_GAME_HUD, C::SHOW_IN_GAME_HUD_DEFAULT) > 0;
    IsPauseWithBackButton = engine::Prefs::GetInt(P::PAUSE_WITH_BACK_BUTTON, C::PAUSE_WITH_BACK_BUTTON_DEFAULT) > 0;
    // Stays on through loading; OnInitialized turns it off again.
    gameUI->SetScreenActive(true);
    gameState = core::GameState::Preparing;
}

void BlockGame::Start() { StartRoutine(StartUpAsync()); }

void BlockGame::OnEnable() { Board::OnGameCompleted.Subscribe(this, &BlockGame::OnFinished); }

void BlockGame::OnDisable() { Board::OnGameCompleted.Unsubscribe(this); }

void BlockGame::SetGameState(core::GameState state) { gameState = state; }

void BlockGame::PauseGame() {
    if (gameState != core::GameState::Running) return;
    gameState = core::GameState::Paused;
    OnPaused.Invoke();
}

// Only a paused level resumes, so a late call cannot revive a finished or failed one.
void BlockGame::ResumeGame() {
    if (gameState == core::GameState::Paused) gameState = core::GameState::Running;
}

engine::Routine BlockGame::StartUpAsync() {
    if (!table || !piecesGenerator) {
        CannotStart("the game scene has no table or no pieces generator");
        co_return;
    }
    std::string error;
    co_await level.ReadBoard(error);
    // Reading and building report through the same text: a failed read skips the build, and either
    // message reaches CannotStart.
    if (error.empty()) table->Build(level, error);
    if (!error.empty()) {
        CannotStart(error);
        co_return;
    }
    co_await piecesGenerator->Generate(level, [this] { OnGenerated(); });
    if (!piecesGenerator->Error().empty()) {
        CannotStart(piecesGenerator->Error());
        co_return;
    }
    gameUI->SetInitialized(true);
}

void BlockGame::CannotStart(const std::string& why) {
    // Stays Preparing: no touch selects anything and the clock never runs.
    startError = why;
    OnCannotStart.Invoke(why);
}

void BlockGame::OnGenerated() {
    // Worked out only now, because the limit depends on how many pieces the table holds after
    // generation.
    if (IsTimed())
        timeRemaining = static_cast<float>(tessera::generation::ScoreRules().MaxTime(
            level.ScoringBoard(), NoTurning(), static_cast<int>(table->Blocks.size())));
    StartRoutine(OnInitialized());
}

engine::Routine BlockGame::OnInitialized() {
    using P = core::PlayerPreferences;
    gameUI->SetScreenActive(false);
    // The first play shows the move tip instead of the countdown. This path does not set Running
    // itself, and OnUpdate counts no time until the state is Running or Paused.
    if (engine::Prefs::GetInt(P::FIRST_TIME_PLAY, core::Constants::FIRST_TIME_PLAY_DEFAULT) > 0) {
        co_await gameUI->OpenMoveTipAsync();
        engine::Prefs::SetInt(P::FIRST_TIME_PLAY, 0);
        engine::Prefs::Save();
        timePassed = 0;
        co_return;
    }
    // The state turns Running only after the countdown, so those seconds are not taken from the
    // player's time.
    if (IsTimed()) co_await gameUI->Countdown(3);
    gameState = core::GameState::Running;
    timePassed = 0;
}

void BlockGame::OnUpdate() {
    // Paused passes this check as well, so any frame time reported during a pause is counted.
    if (gameState != core::GameState::Running && gameState != core::GameState::Paused) return;
    const float dt = engine::Time::DeltaTime();
    timePassed += dt;
    if (!IsTimed()) return;
    timeRemaining -= dt;
    // Exactly 0 left is still in play. OnFailed changes the state, so the check above keeps the
    // failure from being announced again.
    if (timeRemaining < 0) OnFailed();
}

void BlockGame::OnFailed() {
    gameState = core::GameState::Failed;
    OnGameFailed.Invoke();
}

void BlockGame::OnFinished() {
    // A level ends once: a completion that arrives after a failure or an earlier completion
    // records nothing.
    if (gameState != core::GameState::Running && gameState != core::GameState::Paused) return;
    gameState = core::GameState::Finished;
    const int boardIndex = level.ScoringBoard();
    const int pieces = table ? static_cast<int>(table->Blocks.size()) : 0;
    if (progress) progress->UnlockNextLevel(level.mode);
    // Read before SetRecord below, so the event at the end carries the best score from before this
    // completion.
    const int oldBest = progress ? progress->BestScore(boardIndex, level.mode) : 0;
    const tessera::generation::ScoreRules statistics;
    // With the default rounding mode, 62.5 seconds count as 62 and 63.5 as 64.
    const int seconds = static_cast<int>(std::nearbyint(timePassed));  // halves to even
    const int score = std::max(0, statistics.BoardScore(boardIndex, NoTurning(), pieces, seconds, HintCount));
    const int stars = statistics.BoardStars(boardIndex, NoTurning(), pieces, score);
    if (progress) {
        const int storedStars = progress->Stars(boardIndex, level.mode);
        // Score and stars keep their own maximum: with 900 points and 3 stars stored, a run of 700
        // points and 4 stars leaves 900 and 4.
        progress->SetRecord(boardIndex, level.mode, std::max(oldBest, score), std::max(storedStars, stars));
        progress->SaveGameData();
        progress->SubmitScoreToLeaderboard(level.mode);
    }
    engine::Tweens::DelayedCall(
        3,
        [this] {
            Celebration* spawner = engine::Random::Value() > 0.6f ? bubbleSpawner : balloonSpawner;
            if (spawner) StartRoutine(spawner->Spawn());
        },
        GetGameObject());
    if (!victoryAudio.empty())
        victoryAudio[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(victoryAudio.size())))].Play();
    engine::Tweens::DelayedCall(0.5f, [this] { applauseAudio.Play(); }, GetGameObject());
    // Announced last, so listeners find the new record already stored.
    OnGameCompleted.Invoke(score, stars, oldBest);
}

// Picks a free cell first and then the first hint that covers it, so a hint lying under more free
// cells has more chances to be picked. Returns null without a table or board, when no cell is free
// and uncovered, or when no hint covers the picked cell.
BlockHint* BlockGame::FindBlockHint() const {
    if (!table || !table->GetBoard()) return nullptr;
    const Board& board = *table->GetBoard();
    std::vector<const Slot*> free;
    for (const Slot* slot : board.Slots())
        if (slot && !slot->Occupied() && !slot->CoveredWithHint()) free.push_back(slot);
    // Leaving here keeps the random index below from being drawn from an empty list.
    if (free.empty()) return nullptr;
    const Slot* picked = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    for (BlockHint* hint : table->Hints) {
        if (!hint) continue;
        for (const engine::Vec2i cell : hint->GetGridPositions())
            if (cell == picked->gridPosition) return hint;
    }
    return nullptr;
}

}  // namespace play
