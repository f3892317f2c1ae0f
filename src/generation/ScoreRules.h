#pragma once

#include <string_view>

namespace tessera::generation {

// The scoring parameters of the game. Each comes for play without rotation
// (BezOtacania: Normal, NormalTimed) and with rotation (SOtacanim: Hard,
// HardTimed).
struct StatisticParams {
    static constexpr float ScoreRangeNoTurning = 4000.0F;
    static constexpr float ScoreRangeTurning = 6000.0F;
    static constexpr int BoardsPerPage = 6;
    static constexpr int SecondsPerBlockNoTurning = 4;
    static constexpr int SecondsPerBlockTurning = 6;
    static constexpr float GrowthPerPageNoTurning = 0.1F;
    static constexpr float GrowthPerPageTurning = 0.1F;
    static constexpr float MaxTimeFactorNoTurning = 1.1F;
    static constexpr float MaxTimeFactorTurning = 1.2F;
    static constexpr int ScoringSeconds = 1800;
};

struct PlayerStatus {
    static constexpr std::string_view Newbie = "NEWBIE";
    static constexpr std::string_view Novice = "NOVICE";
    static constexpr std::string_view Experienced = "EXPERIENCED";
    static constexpr std::string_view Specialist = "SPECIALIST";
    static constexpr std::string_view Expert = "EXPERT";
    static constexpr std::string_view Genius = "GENIUS";
};

// The scoring rules: time limit, score and stars of a finished board, and the
// player's status for a total. All arithmetic is single precision step by
// step, as the stored best scores were made with it; noTurning is true for
// the modes without rotation.
class ScoreRules {
public:
    int MaxTime(int indexBoard, bool noTurning, int blockCount) const;
    int IdealSeconds(int indexBoard, bool noTurning, int blockCount) const;
    int MaxScoreBoard(int indexBoard, bool noTurning) const;
    // May exceed MaxScoreBoard (fast finishes) or fall below 0; not clamped.
    int BoardScore(int indexBoard, bool noTurning, int blockCount, int totalSeconds, int hintCount) const;
    // 1 to 5.
    int BoardStars(int indexBoard, bool noTurning, int blockCount, int currentScore) const;
    int MaxGameScore() const;
    std::string_view GlobalStatistic(int currentScore) const;

    int BoardCount = 48;
    float ScoreRangeNoTurning = StatisticParams::ScoreRangeNoTurning;
    float ScoreRangeTurning = StatisticParams::ScoreRangeTurning;
    int BoardsPerPage = StatisticParams::BoardsPerPage;
    int SecondsPerBlockNoTurning = StatisticParams::SecondsPerBlockNoTurning;
    int SecondsPerBlockTurning = StatisticParams::SecondsPerBlockTurning;
    float GrowthPerPageNoTurning = StatisticParams::GrowthPerPageNoTurning;
    float GrowthPerPageTurning = StatisticParams::GrowthPerPageTurning;
    float MaxTimeFactorNoTurning = StatisticParams::MaxTimeFactorNoTurning;
    float MaxTimeFactorTurning = StatisticParams::MaxTimeFactorTurning;
    int ScoringSeconds = StatisticParams::ScoringSeconds;

    static constexpr float level1 = 0.97F;
    static constexpr float level2 = 0.65F;
    static constexpr float level3 = 0.4F;
    static constexpr float level4 = 0.1F;

private:
    float Growth(int indexBoard, bool noTurning) const;
    float IdealTime(int indexBoard, bool noTurning, int blockCount) const;
};

}  // namespace tessera::generation
