#pragma once
// The dialog of a covered board: the stars earned on a strip of five, the
// time, the score and the best score (or a new-best badge), and the ways on:
// board selection, the same board again, the next board. It has no close:
// the child leaves through one of its buttons.
#include <optional>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/BaseDialog.h"

namespace ui {

class LevelCompletedDialog : public BaseDialog {
public:
    engine::Image* starsImage = nullptr;        // the earned part of the strip, by its fill
    engine::GameObject* hiScore = nullptr;      // the stored best, when not beaten
    engine::GameObject* newHiScore = nullptr;   // the badge, when beaten
    engine::Text* timeText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* hiscoreText = nullptr;
    engine::Handle<Button> menuButton, restartButton, nextButton;

    // How much of the strip shows for a number of stars: the stars sit at
    // these fractions of its width. None outside 0..5.
    static std::optional<float> StarsFill(int starsCount);

    // hiScore is the best stored before this completion; equal is not a new best.
    void Initialize(int currentStarsCount, float timePassed, int currentScore, int hiScoreValue);

    void OnDestroy() override;
};

}  // namespace ui
