#include "services/GameProgress.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "services/CloudVariableNames.h"
#include "services/ProgressCodec.h"
#include "services/ProgressRandom.h"

namespace tessera::services {
namespace {

// Unlock and pass markers: any value from 1 to 99.
SafeInt NewMarker() { return SafeInt(ProgressRandom::Range(1, 100)); }

// Stored numbers come from outside; a sum of 48 of them must not overflow.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

template <typename Field>
int SumAboveZero(const Urovne* urovne, Field field) {
    if (!urovne) return 0;
    int64_t sum = 0;
    for (const Uroven& uroven : *urovne) {
        const int32_t value = (uroven.*field).GetValue();
        if (value > 0) sum += value;
    }
    return ClampToInt(sum);
}

const char* ModeName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Normal: return "Normal";
        case LevelMode::Hard: return "Hard";
        case LevelMode::NormalTimed: return "Normal Timed";
        case LevelMode::HardTimed: return "Hard Timed";
    }
    return "?";
}

}  // namespace

GameProgress::GameProgress(IGameServices* cloud) : cloud(cloud) { ResetToDefaults(); }

void GameProgress::ResetToDefaults() {
    for (LevelMode mode : LEVEL_MODES) *gameData.UrovneFor(mode) = DefaultUrovne();
    gameData.AvatarIndex = 0;
    minceData.Pocet = SafeInt(START_COINS);
}

Urovne GameProgress::DefaultUrovne() {
    Urovne urovne{};
    urovne[0].Odomknuta = NewMarker();
    for (size_t i = 1; i < urovne.size(); ++i) urovne[i].Odomknuta = SafeInt(0);
    return urovne;
}

Urovne* GameProgress::GetUrovne(LevelMode mode) { return gameData.UrovneFor(mode); }

Uroven* GameProgress::GetUroven(int boardIndex, LevelMode mode) {
    Urovne* urovne = gameData.UrovneFor(mode);
    if (!urovne || !IsBoardIndex(boardIndex)) return nullptr;
    return &(*urovne)[static_cast<size_t>(boardIndex)];
}

bool GameProgress::JeUzamknutaUroven(int boardIndex, LevelMode mode) const {
    if (boardIndex == 0) return false;
    const Urovne* urovne = gameData.UrovneFor(mode);
    if (!urovne || !IsBoardIndex(boardIndex)) return true;
    return (*urovne)[static_cast<size_t>(boardIndex)].Odomknuta.GetValue() <= 0;
}

bool GameProgress::JePrejdenaUroven(int boardIndex, LevelMode mode) const {
    const Urovne* urovne = gameData.UrovneFor(mode);
    if (!urovne || !IsBoardIndex(boardIndex)) return false;
    return (*urovne)[static_cast<size_t>(boardIndex)].Prejdena.GetValue() > 0;
}

void GameProgress::PrejdiUroven(int boardIndex, LevelMode mode) {
    if (Uroven* uroven = GetUroven(boardIndex, mode)) uroven->Prejdena = NewMarker();
}

void GameProgress::OdomkniUroven(int boardIndex, LevelMode mode) {
    if (Uroven* uroven = GetUroven(boardIndex, mode)) uroven->Odomknuta = NewMarker();
}

void GameProgress::OdomkniNasledujucuUroven(LevelMode mode, int currentBoardIndex) {
    if (!JePrejdenaUroven(currentBoardIndex, mode)) PrejdiUroven(currentBoardIndex, mode);
    const int next = NextBoardIndex(currentBoardIndex);
    if (JeUzamknutaUroven(next, mode)) OdomkniUroven(next, mode);
}

int GameProgress::GetPocetHviezdiciek(LevelMode mode) const {
    return SumAboveZero(gameData.UrovneFor(mode), &Uroven::Hviezdicky);
}

int GameProgress::GetSkore(LevelMode mode) const { return SumAboveZero(gameData.UrovneFor(mode), &Uroven::HighSkore); }

int GameProgress::GetTotalPocetHviezdiciek() const {
    int64_t sum = 0;
    for (LevelMode mode : LEVEL_MODES) sum += GetPocetHviezdiciek(mode);
    return ClampToInt(sum);
}

int GameProgress::GetTotalSkore() const {
    int64_t sum = 0;
    for (LevelMode mode : LEVEL_MODES) sum += GetSkore(mode);
    return ClampToInt(sum);
}

void GameProgress::PridatMince(SafeInt amount) {
    // A negative "gift" would be a spend that skips the balance check.
    if (amount.GetValue() <= 0) return;
    const int64_t balance = int64_t{minceData.Pocet.GetValue()} + amount.GetValue();
    minceData.Pocet = SafeInt(ClampToInt(balance));
    CoinsChanged.Invoke(amount);
    SaveMinceData();
}

bool GameProgress::OdobratMince(SafeInt amount) {
    const int32_t price = amount.GetValue();
    if (price <= 0 || minceData.Pocet.GetValue() - int64_t{price} < 0) return false;
    minceData.Pocet = minceData.Pocet - amount;
    CoinsChanged.Invoke(SafeInt(-price));
    SaveMinceData();
    return true;
}

void GameProgress::SaveGameData() {
    if (!cloud || !inStepWithStorage) return;
    for (LevelMode mode : LEVEL_MODES) cloud->SetText(ProgressVariableName(mode), ProgressCodec::Encode(*GetUrovne(mode)));
    cloud->SetUnsigned(AVATAR_INDEX_VARIABLE, gameData.AvatarIndex);
    cloud->SaveStorage();
    CheckStorage();
}

void GameProgress::SaveMinceData() {
    if (!cloud || !inStepWithStorage) return;
    cloud->SetCurrency(COINS_VARIABLE, std::max(0, minceData.Pocet.GetValue()));
    cloud->SaveStorage();
    CheckStorage();
}

void GameProgress::CheckStorage() {
    if (!cloud) return;
    if (std::optional<std::string> problem = cloud->SaveProblem()) NoteSaveProblem(*problem);
}

void GameProgress::NoteSaveProblem(const std::string& why) {
    if (!saveProblem) saveProblem = why;
    if (told.insert(why).second) {
        std::fprintf(stderr, "tessera: progress cannot be saved: %s\n", why.c_str());
        std::fflush(stderr);
    }
}

void GameProgress::GetUrovne(LevelMode mode, Urovne& into) {
    const std::string_view name = ProgressVariableName(mode);
    const std::string modeName = ModeName(mode);
    if (!cloud->IsStoredValueReadable(name)) {
        // The platform leaves it as it is; this run plays on what it holds.
        NoteSaveProblem("the saved progress of the " + modeName +
                        " mode is of a kind this game cannot read; it is kept untouched");
        return;
    }
    const std::string text = cloud->GetText(name);
    if (text.empty()) {
        into = DefaultUrovne();
        return;
    }
    ProgressCodec::Stored stored = ProgressCodec::Read(text);
    if (stored.urovne) {
        into = *stored.urovne;
        if (stored.newer) {
            // Our 48 boards are played; the newer game's boards must survive us.
            cloud->KeepStoredValue(name);
            NoteSaveProblem("the progress of the " + modeName +
                            " mode was saved by a newer version of the game; it is kept as it is, and new progress "
                            "in this mode lasts until the game closes");
        }
        return;
    }
    if (const std::optional<std::filesystem::path> aside = cloud->SetAsideStoredValue(name)) {
        std::fprintf(stderr, "tessera: the saved progress of the %s mode could not be read; it is kept in %s\n",
                     modeName.c_str(), aside->c_str());
        into = DefaultUrovne();
        return;
    }
    cloud->KeepStoredValue(name);
    NoteSaveProblem("the saved progress of the " + modeName +
                    " mode cannot be read and cannot be copied aside; it is kept untouched");
}

bool GameProgress::LoadCloudData(bool /*success: the variables hold their current values either way*/) {
    if (!cloud) return false;
    for (LevelMode mode : LEVEL_MODES) GetUrovne(mode, *gameData.UrovneFor(mode));
    if (cloud->IsStoredValueReadable(AVATAR_INDEX_VARIABLE)) {
        gameData.AvatarIndex = cloud->GetUnsigned(AVATAR_INDEX_VARIABLE);
    } else {
        NoteSaveProblem("the saved avatar is of a kind this game cannot read; it is kept untouched");
    }
    if (cloud->IsStoredValueReadable(COINS_VARIABLE)) {
        const int64_t coins =
            std::clamp<int64_t>(cloud->GetCurrency(COINS_VARIABLE), 0, std::numeric_limits<int32_t>::max());
        minceData = MinceData{SafeInt(static_cast<int32_t>(coins))};
    } else {
        NoteSaveProblem("the saved coins are of a kind this game cannot read; they are kept untouched");
    }
    inStepWithStorage = true;
    CheckStorage();
    Loaded.Invoke();
    return true;
}

}  // namespace tessera::services
