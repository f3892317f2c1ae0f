#pragma once

#include <string_view>

namespace tessera::generation {

// The scoring parameters of the game. Each comes for play without rotation
// (BezOtacania: Normal, NormalTimed) and with rotation (SOtacanim: Hard,
// HardTimed).
struct StatisticParams {
    static constexpr float RozsahBodovBezOtacania = 4000.0F;
    static constexpr float RozsahBodovSOtacanim = 6000.0F;
    static constexpr int PocetBoardNaStranu = 6;
    static constexpr int CasNaJednuKockuBezOtacania = 4;
    static constexpr int CasNaJednuKockuSOtacanim = 6;
    static constexpr float NarastBodovNaStranuBezOtacania = 0.1F;
    static constexpr float NarastBodovNaStranuSOtacanim = 0.1F;
    static constexpr float MaxTimeKoefBezOtacania = 1.1F;
    static constexpr float MaxTimeKoefSOtacanim = 1.2F;
    static constexpr int CasBodovania = 1800;
};

struct PlayerStatus {
    static constexpr std::string_view Newbie = "NEWBIE";
    static constexpr std::string_view Novice = "NOVICE";
    static constexpr std::string_view Expreienced = "EXPERIENCED";
    static constexpr std::string_view Specialist = "SPECIALIST";
    static constexpr std::string_view Expert = "EXPERT";
    static constexpr std::string_view Genius = "GENIUS";
};

// The scoring rules: time limit, score and stars of a finished board, and the
// player's status for a total. All arithmetic is single precision step by
// step, as the stored best scores were made with it; otacanieOff is true for
// the modes without rotation.
class HraStatistics {
public:
    int MaxTime(int indexBoard, bool otacanieOff, int pocetKociek) const;
    int IdealnyCas(int indexBoard, bool otacanieOff, int pocetKociek) const;
    int MaxScoreBoard(int indexBoard, bool otacanieOff) const;
    // May exceed MaxScoreBoard (fast finishes) or fall below 0; not clamped.
    int AktualScoreBoard(int indexBoard, bool otacanieOff, int pocetKociek, int totalSekund, int pocetPomoci) const;
    // 1 to 5.
    int PocetHviezdiciekZaBoard(int indexBoard, bool otacanieOff, int pocetKociek, int aktScore) const;
    int MaxScoreHra() const;
    std::string_view GlobalStatistic(int aktScore) const;

    int PocetBoard = 48;
    float RozsahBodovBezOtacania = StatisticParams::RozsahBodovBezOtacania;
    float RozsahBodovSOtacanim = StatisticParams::RozsahBodovSOtacanim;
    int PocetBoardNaStranu = StatisticParams::PocetBoardNaStranu;
    int CasNaJednuKockuBezOtacania = StatisticParams::CasNaJednuKockuBezOtacania;
    int CasNaJednuKockuSOtacanim = StatisticParams::CasNaJednuKockuSOtacanim;
    float NarastBodovNaStranuBezOtacania = StatisticParams::NarastBodovNaStranuBezOtacania;
    float NarastBodovNaStranuSOtacanim = StatisticParams::NarastBodovNaStranuSOtacanim;
    float MaxTimeKoefBezOtacania = StatisticParams::MaxTimeKoefBezOtacania;
    float MaxTimeKoefSOtacanim = StatisticParams::MaxTimeKoefSOtacanim;
    int CasBodovania = StatisticParams::CasBodovania;

    static constexpr float level1 = 0.97F;
    static constexpr float level2 = 0.65F;
    static constexpr float level3 = 0.4F;
    static constexpr float level4 = 0.1F;

private:
    float Growth(int indexBoard, bool otacanieOff) const;
    float IdealTime(int indexBoard, bool otacanieOff, int pocetKociek) const;
};

}  // namespace tessera::generation
