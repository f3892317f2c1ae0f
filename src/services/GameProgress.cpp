#include "services/GameProgress.h"

#include <algorithm>
#include <cstdint>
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
}

void GameProgress::SaveMinceData() {
    if (!cloud || !inStepWithStorage) return;
    cloud->SetCurrency(COINS_VARIABLE, std::max(0, minceData.Pocet.GetValue()));
    cloud->SaveStorage();
}

std::optional<Urovne> GameProgress::GetUrovne(std::string_view storedText) {
    if (storedText.empty()) return DefaultUrovne();
    return ProgressCodec::Decode(storedText);
}

bool GameProgress::LoadCloudData(bool /*success: the variables hold their current values either way*/) {
    if (!cloud) return false;
    GameData loaded;
    for (LevelMode mode : LEVEL_MODES) {
        std::optional<Urovne> urovne = GetUrovne(cloud->GetText(ProgressVariableName(mode)));
        if (!urovne) {
            // Keep what we hold, and stop saving until a load succeeds, so
            // that neither the refused text nor the good variables beside it
            // are overwritten with records that never came from them.
            inStepWithStorage = false;
            return false;
        }
        *loaded.UrovneFor(mode) = *urovne;
    }
    loaded.AvatarIndex = cloud->GetUnsigned(AVATAR_INDEX_VARIABLE);
    gameData = loaded;

    const int64_t coins = std::clamp<int64_t>(cloud->GetCurrency(COINS_VARIABLE), 0, std::numeric_limits<int32_t>::max());
    minceData = MinceData{SafeInt(static_cast<int32_t>(coins))};
    inStepWithStorage = true;
    Loaded.Invoke();
    return true;
}

}  // namespace tessera::services
