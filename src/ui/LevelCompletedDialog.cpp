/*
 * Fills in the result of a finished board: the star count becomes a fill fraction, and comparing
 * the two scores decides whether hiScore or newHiScore shows. Widgets that are null are skipped.
 */
#include "ui/LevelCompletedDialog.h"

#include <string>

#include "ui/Utils.h"

namespace ui {

std::optional<float> LevelCompletedDialog::StarsFill(int starsCount) {
    switch (starsCount) {
        case 0:  // a finished board always shows its first star
        case 1: return 0.163f;
        case 2: return 0.35f;
        case 3: return 0.65f;
        case 4: return 0.836f;
        case 5: return 1.0f;
        default: return std::nullopt;
    }
}

void LevelCompletedDialog::Initialize(int currentStarsCount, float timePassed, int currentScore, int hiScoreValue) {
    // A count outside 0..5, such as 6, gives no value, and the strip keeps the fill it had.
    if (const std::optional<float> fill = StarsFill(currentStarsCount); fill && starsImage)
        starsImage->fillAmount = *fill;
    if (timeText) timeText->SetText(Utils::GetFormattedTime(timePassed, ""));
    if (scoreText) scoreText->SetText(std::to_string(currentScore));
    if (hiscoreText) hiscoreText->SetText(std::to_string(hiScoreValue));
    // With 120 against a stored 120 this is false, so hiScore stays and the badge hides.
    const bool beaten = hiScoreValue < currentScore;
    if (hiScore) hiScore->SetActive(!beaten);
    if (newHiScore) newHiScore->SetActive(beaten);
}

void LevelCompletedDialog::OnDestroy() {
    RemoveListeners(menuButton);
    RemoveListeners(restartButton);
    RemoveListeners(nextButton);
    BaseDialog::OnDestroy();
}

}  // namespace ui
